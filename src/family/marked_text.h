// A text as a message box or a cell can show it whole and on one line.
#pragma once

#include <string>
#include <string_view>

// Each character that cannot be printed is given by a mark: a tab, a line break or its code.
std::string MarkUnprintable(std::string_view text);
