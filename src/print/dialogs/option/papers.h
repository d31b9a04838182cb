// The papers that the option dialog offers. A paper key is the code of an entry in its list.
#pragma once

#include <cstdint>
#include <string>

#include "suite/print_settings.h"

// Both as Windows numbers them.
struct Paper {
    std::int16_t code;
    std::int16_t orientation;
    bool operator==(const Paper&) const = default;
};

// That of upright A3 for a paper that is not offered.
int PaperKeyOf(Paper paper);
// Upright A4 for an unknown key.
Paper PaperOfKey(int key);

// "A4・縦方向"
std::string PaperText(Paper paper);
const char* PaperKindName(PaperKind kind);

// The scale at which a form drawn for the base paper fills the width of the other, in steps of 10 %.
int AutomaticScale(Paper base, Paper chosen);
