#include "uikit/colors/styled_cell_text.h"

#include "util/system/resource_module.h"
#include "util/text/mbcs.h"

namespace {

// In the order of CellColor.
constexpr std::string_view kTagNames[CellColor::Count] = {
    "backcolor:",       "textcolor:",     "linecolor:blankline", "linecolor:top",
    "linecolor:bottom", "linecolor:left", "linecolor:right",
};

}  // namespace

std::string FormatColorTag(std::string_view name, COLORREF color) {
    if (color == 0) return {};
    std::string tag = "$";
    tag += name;
    if (!name.ends_with(':')) tag += '=';
    for (const BYTE part : {GetRValue(color), GetGValue(color), GetBValue(color)}) {
        constexpr char kDigits[] = "0123456789abcdef";
        tag += {kDigits[part / 16], kDigits[part % 16]};
    }
    return tag += '$';
}

bool ResolveStyledCellText(StyledCellText& cell, INPColorTable* table, const char* tableName,
                           HMODULE module) {
    if (cell.colorsPending) {
        if (!table || TextOrEmpty(tableName).empty()) return true;
        for (int i = 0; i < CellColor::Count; ++i) {
            if (cell.colorIds[i] != 0 && !table->GetColor(tableName, cell.colorIds[i], &cell.colors[i]))
                return false;
        }
        cell.colorIds = {};
    }
    if (cell.textId != 0) {
        cell.text = LoadModuleString(module, cell.textId);
        if (cell.text.empty()) return false;
        cell.textId = 0;
    }
    return true;
}

std::string BuildStyledMarkup(const StyledCellText& cell) {
    std::string markup;
    for (int i = 0; i < CellColor::Count; ++i) {
        if (i != CellColor::Text) markup += FormatColorTag(kTagNames[i], cell.colors[i]);
    }
    markup += cell.styleTags;
    if (IsBlankMbcs(cell.text.c_str())) return markup;
    const std::string textColor = FormatColorTag(kTagNames[CellColor::Text], cell.colors[CellColor::Text]);
    return markup.append(textColor).append(cell.text).append(textColor.empty() ? "" : "$textcolor:resume$");
}

std::string GetStyledMarkup(StyledCellText cell, INPColorTable* table, const char* tableName,
                            HMODULE module) {
    return ResolveStyledCellText(cell, table, tableName, module) ? BuildStyledMarkup(cell) : std::string();
}
