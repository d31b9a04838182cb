// One row of the print-setting template, which gives a print format its first settings.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "suite/print_settings.h"

// False for a comment. Titles are compared as far as the settings can hold them.
bool IsTemplateRowOf(std::span<const std::string> columns, std::string_view title);

// Missing columns are empty, and a text that is too long is cut. The printer and its margins stay zero.
PrintSettings SettingsFromTemplateRow(std::span<const std::string> columns);
