// The fixed text of a label cell with its style and colours, and the markup that shows it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "suite/common_services.h"

namespace CellColor {
enum : int { Back, Text, BlankLine, Top, Bottom, Left, Right, Count };
}  // namespace CellColor

// Identifiers in a colour table, in the order of CellColor; 0 is none.
using CellColorIds = std::array<int, CellColor::Count>;

struct StyledCellText {
    StyledCellText() = default;
    StyledCellText(int stringId, std::string_view tags, const CellColorIds& ids)
        : textId(stringId), styleTags(tags), colorsPending(true), colorIds(ids) {}

    int textId = 0;  // 0: no text to load
    std::string text;
    std::string styleTags;
    bool colorsPending = false;
    std::array<COLORREF, CellColor::Count> colors{};
    CellColorIds colorIds{};
};

// Resolves a copy and builds its markup; empty when a colour or the text is missing.
std::string GetStyledMarkup(StyledCellText cell, INPColorTable* table, const char* tableName, HMODULE module);

// Looks up the colours and loads the text. Without a table or its name, pending colours leave all as it is.
bool ResolveStyledCellText(StyledCellText& cell, INPColorTable* table, const char* tableName, HMODULE module);
std::string BuildStyledMarkup(const StyledCellText& cell);
// Empty for colour 0, which stands for no colour.
std::string FormatColorTag(std::string_view name, COLORREF color);
