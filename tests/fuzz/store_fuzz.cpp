// Any lines under a right checksum are refused or read, what is saved comes back, and damage is noticed.
#include <array>
#include <bit>
#include <cmath>

#include "host/services/store/store_format.h"
#include "tests/fuzz/fuzz.h"
#include "util/text/format.h"

namespace {

using namespace services;

// No mutation would find the checksum, so the lines are given theirs.
std::string Sealed(const std::string& lines) {
    static const auto table = [] {
        constexpr uint32_t kPolynomial = 0xEDB88320;
        std::array<uint32_t, 256> remainders{};
        for (uint32_t byte = 0; byte < remainders.size(); ++byte) {
            uint32_t& remainder = remainders[byte] = byte;
            for (int bit = 0; bit < 8; ++bit) remainder = remainder / 2 ^ remainder % 2 * kPolynomial;
        }
        return remainders;
    }();
    const std::string body = "KvStore 1\n" + lines;
    uint32_t crc = ~0u;
    for (const char byte : body) crc = table[static_cast<uint8_t>(crc ^ byte)] ^ crc >> 8;
    return body + Format("end %08x\n", ~crc);
}

}  // namespace

FUZZ_TARGET(input) {
    const auto item = input.ConsumeIntegral<int>();
    const auto number = std::bit_cast<double>(input.ConsumeIntegral<uint64_t>());
    const auto place = input.ConsumeIntegral<uint16_t>();
    const auto change = input.ConsumeIntegralInRange<uint8_t>(1, UINT8_MAX);
    const std::string text = input.ConsumeRemainingBytesAsString();
    // Were the seal wrong, no line would ever be read.
    REQUIRE(Sealed("") == SerializeStore({}));

    ParseStore(text);
    Values values = ParseStore(Sealed(text + '\n')).value_or(Values());
    values[item] = text;
    values[item ^ 1] = item;
    if (std::isfinite(number)) values[item ^ 2] = number;

    std::string bytes = SerializeStore(values);
    REQUIRE(ParseStore(bytes) == values);
    const size_t at = place % bytes.size();
    REQUIRE(!ParseStore(bytes.substr(0, at)));
    bytes[at] ^= change;
    REQUIRE(!ParseStore(bytes));
}
