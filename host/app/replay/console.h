// The standard streams, which carry UTF-8.
#pragma once

#include <string>
#include <vector>

namespace app {

std::string ReadStandardInput();

// One line of fields split by tabs, with line breaks, tabs and backslashes escaped.
void WriteReport(const std::vector<std::string>& fields);
void WriteError(const std::string& text);

}  // namespace app
