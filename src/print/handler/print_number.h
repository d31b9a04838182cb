// Numbers as a box of the printed form receives them: right-justified to the width of the box.
#pragma once

#include <string>

#include "util/text/number_format.h"

enum class MinusMark : int { Hyphen = 0, WhiteTriangle = 1, BlackTriangle = 2 };

// Digits, decimals and flags are those of FormatNumberField. False when the number does not fit; the text
// is then asterisks.
bool FormatPrintNumber(double value, std::string& text, int digits, int decimals, NumberFormatFlags flags,
                       MinusMark minus = MinusMark::Hyphen);
