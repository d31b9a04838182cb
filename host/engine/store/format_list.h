// The definitions that have settings stored under one title.
#pragma once

#include <set>
#include <string>

#include "base/com_object.h"
#include "base/guard.h"
#include "suite/print_engine.h"

namespace engine {

class FormatList : public ComObject<IPrintFormatList> {
public:
    int __stdcall GetCount() override { return names_.size(); }
    int __stdcall Add(const char* definitionName) override {
        return Guard([&] {
            // The set keeps one entry for a name added twice, so GetCount gives distinct names,
            // and the repeat still answers success. A null name is refused and changes nothing.
            if (definitionName) names_.emplace(definitionName);
            return definitionName != nullptr;
        });
    }

private:
    std::set<std::string> names_;
};

}  // namespace engine
