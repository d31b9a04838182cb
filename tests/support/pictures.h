// Two pictures of the same window compared, as the bytes of BMP files that the host writes.
#pragma once

#include <string>

// The rows, from the top, in which they differ: "rows 770 to 895"; empty when none do.
std::string RowsThatDiffer(const std::string& picture, const std::string& other);
