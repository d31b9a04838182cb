// What the fuzz targets share: the entry point, the check, and a reading of code page 932 that owes
// nothing to the helpers under test.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Numbers and flags are taken from the end of the input, so a plain text makes a good seed.
#define FUZZ_TARGET(input)                                                    \
    static void Fuzz(FuzzedDataProvider&);                                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        FuzzedDataProvider provider(data, size);                              \
        Fuzz(provider);                                                       \
        return 0;                                                             \
    }                                                                         \
    static void Fuzz(FuzzedDataProvider& input)

#define REQUIRE(condition) ((condition) ? void() : Violated(#condition, __FILE__, __LINE__))

[[noreturn]] inline void Violated(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: violated: %s\n", file, line, condition);
    std::abort();
}

// Where each character starts, and where the last one ends: past the text when its second byte is missing.
inline std::vector<size_t> Boundaries(std::string_view text) {
    std::vector<size_t> boundaries{0};
    while (boundaries.back() < text.size()) {
        const unsigned char byte = text[boundaries.back()];
        const bool single = byte <= 0x80 || (byte >= 0xA0 && byte <= 0xDF) || byte >= 0xFD;
        boundaries.push_back(boundaries.back() + (single ? 1 : 2));
    }
    return boundaries;
}

// False when the text ends in half a character.
inline bool IsWhole(std::string_view text) { return Boundaries(text).back() == text.size(); }
