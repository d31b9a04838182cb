#include "host/services/ui/change_collector.h"

#include <algorithm>
#include <cstring>

#include "base/guard.h"

namespace services {

int ChangeCollector::AddChange(ChangeRecord change) {
    const auto same = [&](const ChangeRecord& other) {
        return std::memcmp(&other, &change, sizeof change) == 0;
    };
    return Guard([&] {
        if (std::ranges::none_of(changes_, same)) changes_.push_back(change);
        return 1;
    });
}

int ChangeCollector::GetChange(int index, ChangeRecord* change) {
    if (!change || index < 0 || index >= GetChangeCount()) return 0;
    *change = changes_[index];
    return 1;
}

}  // namespace services
