// What is on the disk after a save that did not get to its end.
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "host/common/company.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int kBusinessItem = 8428;

std::map<int, std::string> StoredItems(const TestCompany& stored) {
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    EXPECT_EQ(company->Open(ToWide(stored.DataFolder())), "");
    std::map<int, std::string> items;
    for (const auto& [item, text] : company->Items("10_3")) items[item] = text;
    return items;
}

// The hundred kills are shared out among several companies, which run side by side.
constexpr int kShares = 5;
constexpr int kKills = 100 / kShares;

class HardStop : public testing::TestWithParam<int> {};

// The host does nothing but save, so that nearly every kill falls inside a save.
TEST_P(HardStop, LeavesTheOldFormOrTheNewOne) {
    constexpr int kSaves = 5000;
    constexpr int kLongestDelay = 100;
    const TestCompany company;
    company.Play("answer yes\n open 10_3\n key F5");
    auto filled = StoredItems(company);
    ASSERT_GT(filled.size(), 10u);

    std::string steps;
    for (int save = 0; save < kSaves; ++save)
        steps += Format("set %d %d\necho %d\n", kBusinessItem, save, save);
    std::minstd_rand random(GetParam() + 1);
    for (int kill = 0; kill < kKills; ++kill) {
        const Reports run = company.PlayAndKill(steps, random() % kLongestDelay);
        ASSERT_EQ(run.status, TestCompany::kKilled) << run.errors;
        const int saves = run.Texts("echo").size();
        auto items = StoredItems(company);
        ASSERT_THAT(items[kBusinessItem], AnyOf(std::to_string(saves - 1), std::to_string(saves)));
        filled[kBusinessItem] = items[kBusinessItem];
        ASSERT_EQ(items, filled);
    }
}

INSTANTIATE_TEST_SUITE_P(Host, HardStop, testing::Range(0, kShares));

TEST(UnwritableFolder, TheUserIsToldAndTheOldFileStays) {
    const TestCompany company;
    company.Play("set 8428 卸売");
    const std::string file = company.DataFolder() + "\\form_10_3.dat";
    const std::string before = ReadBytes(file);
    // Rights do not stop an administrator, but a folder in the place of the new file does.
    ASSERT_TRUE(CreateDirectoryA((file + ".new").c_str(), /*lpSecurityAttributes=*/nullptr));

    const Reports run =
        company.Play("open 10_3\n type 029 小売\n close\n module\n echo again\n open 10_3\n items");
    // Each save says what stands in the way, and blames nothing else.
    const auto told = AllOf(HasSubstr("保存できません"), HasSubstr("form_10_3.dat.new"),
                            HasSubstr("同じ名前のフォルダーがあります"), Not(HasSubstr("権限")),
                            Not(HasSubstr("ディスク")));
    EXPECT_THAT(run.Texts("message"), ElementsAre(told, told));
    EXPECT_THAT(run.Texts("module"), ElementsAre("idle"));
    EXPECT_EQ(run.After("again").Items()[kBusinessItem], "小売") << "the edit waits for the next save";
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(UnwritableFolder, AnImportThatCannotBeSavedIsTold) {
    const TestCompany company;
    company.Play("echo made");
    ASSERT_TRUE(CreateDirectoryA((company.DataFolder() + "\\form_10_3.dat.new").c_str(), nullptr));

    const Reports run = company.Play("answer yes\n open 10_3\n echo importing\n key F5\n echo imported");
    EXPECT_THAT(
        run.After("importing").Texts("message"),
        ElementsAre(
            HasSubstr("事業所情報を取り込みます"),
            AllOf(HasSubstr(
                      "「消費税の特定新規設立法人に該当する旨の届出書」に入力した内容は保存されていません"),
                  HasSubstr("保存できません"))));
}

}  // namespace
