#include "print/dialogs/margins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "util/text/format.h"
#include "util/text/number_format.h"

// Through the text, so that what is kept is what the user saw.
double RoundMargin(double mm) { return ParseNumberText(Format("%3.1f", mm)); }

double MinimumMargin(int physicalOffset) { return RoundMargin(physicalOffset * 0.1); }

std::string MarginRangeText(double minimum, double maximum) {
    return Format("(%3.1f ～ %3.1f)", minimum, maximum);
}

int TruncateSetting(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT16_MIN, INT16_MAX));
}
