#include "host/services/store/store_format.h"

#include <gtest/gtest.h>

namespace services {
namespace {

const Values kValues = {{1, 4}, {2, 0.1}, {3, -999999999999.0}, {4, " 007 \\n\n\r"}, {5, "end 00000000\n"}};

TEST(StoreFormat, ValuesComeBackWithTheirTypes) {
    EXPECT_EQ(ParseStore(SerializeStore(kValues)), kValues);
    EXPECT_EQ(ParseStore(SerializeStore({})), Values());
}

TEST(StoreFormat, EveryCutAndEveryChangedByteIsNoticed) {
    const std::string bytes = SerializeStore(kValues);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] ^= 1;
        EXPECT_FALSE(ParseStore(changed)) << at;
        EXPECT_FALSE(ParseStore(bytes.substr(0, at))) << at;
    }
    EXPECT_FALSE(ParseStore(bytes + "6 integer 1\n"));
}

}  // namespace
}  // namespace services
