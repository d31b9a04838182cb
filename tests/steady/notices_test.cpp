#include <gmock/gmock.h>

#include "suite/data_store.h"
#include "tests/steady/working_day.h"

namespace {

constexpr IID kForm24Store = Guid("{D944441E-0924-4E8C-BF76-69B4C29B19FE}");
constexpr char kUnofferedEdition[] = "保存されている様式は選べません";

struct Waiting {
    const char* name;
    Fault fault;
    std::vector<std::string> steps;
    // The beginning of each message, in order.
    std::vector<std::string> told;
};

void PrintTo(const Waiting& row, std::ostream* out) { *out << row.name; }

// The stored edition of form 24 is not on offer, which the form tells as it opens.
const Waiting kWaiting[] = {
    // The print that comes before the form has told it tells it first and goes on to its own check, which the
    // text of 事業の内容 stops.
    {"AtAPrintThatOnlyARefusalStops",
     nullptr,
     {"set 7052 99", "set 7028 事業\tX", "print-at-open 24"},
     {kUnofferedEdition, "次の欄の値は、保存されているとおりには印刷できません"}},
    // The store refuses the edition chosen before the form has told it: both wait.
    {"TwoTogether",
     Failing(kDataStoreClass, kForm24Store, &ITodokedeDataStore::SetValue),
     {"set 7052 99", "at-open 24 choose FormSelector 5"},
     {kUnofferedEdition, "入力した値をデータに書き込めなかった"}},
};

class Notices : public testing::TestWithParam<Waiting> {};

TEST_P(Notices, ThatWaitAreEachToldInTheOrderTheyCame) {
    std::vector<testing::Matcher<std::string>> told;
    for (const std::string& start : GetParam().told) told.push_back(testing::StartsWith(start));
    EXPECT_THAT(MessagesOfSteps(GetParam().fault, GetParam().steps), testing::ElementsAreArray(told));
}

INSTANTIATE_TEST_SUITE_P(Notices, Notices, testing::ValuesIn(kWaiting), testing::PrintToStringParamName());

}  // namespace
