// What a form window could not tell at once waits until it can. Each notice is told once, in the order it
// came, and only a refused entry stops a print.
#include <gmock/gmock.h>

#include "tests/steady/working_day.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The stored edition is not on offer, which the form tells as it opens; the print that comes before the
// form has told it tells it first and goes on to its own check, which the text of 事業の内容 stops.
TEST(Notices, ThatWaitAtAPrintAreToldAndOnlyARefusalStopsIt) {
    const auto messages = MessagesOfSteps(nullptr, {"set 7052 99", "set 7028 事業\tX", "print-at-open 24"});
    EXPECT_THAT(messages, ElementsAre(HasSubstr("保存されている様式は選べません"),
                                      HasSubstr("保存されているとおりには印刷できません")));
}

}  // namespace
