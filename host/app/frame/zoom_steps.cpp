/*
 * Keeps an index into a fixed row of percentages, and for each of them a message-only window whose
 * text is that percentage.
 */
#include "host/app/frame/zoom_steps.h"

#include <algorithm>

#include "util/text/format.h"

namespace app {
namespace {

constexpr int kNormal = 100;
constexpr int kPercents[] = {70, 80, 90, kNormal, 110, 125, 150, 175, 200};

}  // namespace

ZoomSteps::ZoomSteps() {
    for (const int percent : kPercents) {
        labels_.emplace_back(CreateWindowA("Static", Format("%d%%", percent).c_str(), 0, 0, 0, 0, 0,
                                           HWND_MESSAGE, nullptr, nullptr, nullptr));
    }
    Reset();
}

int ZoomSteps::Percent() const { return kPercents[current_]; }

HWND ZoomSteps::Label(int steps) const {
    // A step below the first entry wraps to a huge unsigned value, so one comparison guards both
    // ends: from index 3 (100), -4 is refused and 5 reaches index 8 (200).
    const size_t target = current_ + steps;
    return target < labels_.size() ? labels_[target].get() : nullptr;
}

bool ZoomSteps::Move(int steps) {
    if (!Label(steps)) return false;
    current_ += steps;
    return true;
}

void ZoomSteps::Reset() { current_ = std::ranges::find(kPercents, kNormal) - std::begin(kPercents); }

}  // namespace app
