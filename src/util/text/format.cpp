#include "util/text/format.h"

#include <algorithm>
#include <cstdio>

#include "util/text/mbcs.h"

std::string Format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = FormatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* pattern, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);

    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    auto next = arguments.begin();
    while (!pattern.empty()) {
        size_t taken = 2;
        if (pattern.starts_with("%s")) {
            if (next != arguments.end()) text += *next++;
        } else if (pattern.starts_with("%%")) {
            text += '%';
        } else {
            taken = FirstCharMbcs(pattern).size();
            text += pattern.substr(0, taken);
        }
        pattern.remove_prefix(taken);
    }
    return text;
}
