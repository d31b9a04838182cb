// A window's own, parsed copy of the command that opened it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "suite/add_in.h"
#include "suite/kit_window.h"
#include "util/text/command_text.h"

// ProgID\command?query; nothing when the record, its ProgID or its name is missing.
std::optional<std::string> BuildOpenCommandText(const AddInCommand* command);

class WindowOpenParam {
public:
    // The command may be null.
    explicit WindowOpenParam(const AddInCommand* command);
    WindowOpenParam(const WindowOpenParam&) = delete;
    WindowOpenParam& operator=(const WindowOpenParam&) = delete;

    void Parse(std::string_view text);
    std::optional<std::string> GetValue(std::string_view key) const;
    std::optional<int> GetInt(std::string_view key) const;

    // What the kit receives. It points into this object.
    WindowOpenRecord* Record() { return &record_; }

private:
    CommandParts parts_;
    WindowOpenRecord record_;
};
