// While it lives, this process sees an empty key in place of one root of the registry, so a test can
// change settings without disturbing the tests that run beside it.
#pragma once

#include <string>

#include "base/handles.h"

class ScratchRegistry {
public:
    explicit ScratchRegistry(HKEY root);
    ScratchRegistry(const ScratchRegistry&) = delete;
    ScratchRegistry& operator=(const ScratchRegistry&) = delete;
    ~ScratchRegistry();

    void SetText(const char* key, const char* name, const std::string& text) const;

private:
    HKEY root_;
    std::string path_;
    UniqueKey key_;
};
