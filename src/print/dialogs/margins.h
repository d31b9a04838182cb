// Margins as the dialogs show and bound them: in mm, to one decimal.
#pragma once

#include <string>

inline constexpr double kMaxMargin = 999.9;
inline constexpr int kTenthsPerMm = 10;

double RoundMargin(double mm);
// The least margin of a printer whose printable area begins this many 0.1 mm from the edge.
double MinimumMargin(int physicalOffset);
std::string MarginRangeText(double minimum, double maximum);

// Toward zero. Settings come from files, so a value beyond all sense is bounded and one that is no number
// is 0.
int TruncateSetting(double value);
