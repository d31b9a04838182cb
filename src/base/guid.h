// Class and interface identifiers, written as they stand in the registry.
#pragma once

#include <cstdint>
#include <string>

#include "base/win32.h"

// Guid("{EF45D31F-B7C5-408B-8B17-6FB8F793C96F}"). A malformed text does not compile.
consteval GUID Guid(const char (&text)[39]) {
    const auto hex = [&text](int first, int count) {
        std::uint32_t value = 0;
        for (int i = first; i < first + count; ++i) {
            const auto digit = std::string_view("0123456789ABCDEF").find(text[i]);
            if (digit == std::string_view::npos) throw "not a hexadecimal digit";
            value = value * 16 + digit;
        }
        return value;
    };
    GUID guid{hex(1, 8), static_cast<WORD>(hex(10, 4)), static_cast<WORD>(hex(15, 4)), {}};
    for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<BYTE>(hex(i < 2 ? 20 + 2 * i : 21 + 2 * i, 2));
    return guid;
}

// Each of our interfaces names its identifier kIid.
template <class Interface>
const IID& IidOf() {
    if constexpr (requires { Interface::kIid; }) {
        return Interface::kIid;
    } else {
        return __uuidof(Interface);
    }
}

std::string GuidText(const GUID& guid);
