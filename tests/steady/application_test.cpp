// The add-in as an application other than the reference host runs it: the application's resource library
// holds only the strings that the add-in takes from it, the application computes items, and it has print
// definitions of its own.
#include <gmock/gmock.h>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/common/host_files.h"
#include "suite/company_services.h"
#include "suite/data_store.h"
#include "tests/steady/working_day.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The strings that the hosting notes list, and no others.
const std::vector<StringRange> kHostStrings = {
    {107, 108},   {311, 312},   {315, 317},     {321, 321},     {4001, 4022},
    {4101, 4101}, {4107, 4108}, {20001, 20002}, {20004, 20026}, {40000, 0xFFFF},
};

constexpr IID kFormOneStore = Guid("{927E79FE-F4EE-4843-A0AA-72CC3EEA30F0}");
constexpr IID kForm10_3Store = Guid("{B61E595A-1CA7-4767-9E74-0A45FC66745A}");

const std::vector<std::string> kEdited = {"open 1", "type 001 29", "close"};
const std::vector<std::string> kPrinted = {"filer individual", "personal-number 987654321018", "open 1",
                                           "print page.pdf"};

struct OwnText {
    const char* name;
    Fault fault;
    std::vector<std::string> steps;
    const char* told;
};

void PrintTo(const OwnText& row, std::ostream* out) { *out << row.name; }

const OwnText kOwnTexts[] = {
    {"NotSaved", Failing(kDataStoreClass, kFormOneStore, &ITodokedeDataStore::Commit), kEdited,
     "「消費税課税事業者選択届出書」に入力した内容は保存されていません。"},
    {"WriteRefused", Failing(kTaxDataServiceClass, &ITaxDataService::CanWrite), kEdited,
     "保存先のデータが見つからないか、書き込みが許可されていません。"},
    {"ScreenRecord",
     Failing(kUsageLogClass, &IUsageLog::LogScreen),
     {"open 1"},
     "利用記録を書き込めませんでした。"},
    {"PrintRecord", Failing(kUsageLogClass, &IUsageLog::LogPrint), kPrinted,
     "利用記録を書き込めませんでした。"},
    {"PrintNote", Failing(kBaseInfoClass, &IBaseInfoNoteWriter::WriteNote), kPrinted,
     "届出書を印刷した記録（個人番号の記載の有無）を書き込めませんでした。"},
    {"PersonalNumber", Failing(kBaseInfoClass, &IBaseInfoReader::GetPersonalNumber), kPrinted,
     "個人番号を読み込めないため、印刷を中止しました。"},
    {"UnsignedNumber", nullptr, {"open 10_3", "type 035 -5", "close"}, "マイナスの数値は入力できません。"},
    {"EntryNotStored", Failing(kDataStoreClass, kFormOneStore, &ITodokedeDataStore::SetValue), kEdited,
     "入力した値をデータに書き込めなかったため、元の値に戻しました。"},
    {"UnprintableValues",
     nullptr,
     {"set 8434 -50.5", "open 10_3", "print page.pdf"},
     "次の欄の値は、保存されているとおりには印刷できません。"},
};

class OwnTexts : public testing::TestWithParam<OwnText> {};

TEST_P(OwnTexts, AreShownWhereTheHostsLibraryHoldsOnlyTheStringsThatTheAddInTakesFromIt) {
    const OwnText& row = GetParam();
    const auto onlyHostStrings = LibraryHoldingOnly("KvCommonRes.dll", kHostStrings)();
    EXPECT_THAT(MessagesOfSteps(row.fault, row.steps), Contains(HasSubstr(row.told)));
}

INSTANTIATE_TEST_SUITE_P(AddIn, OwnTexts, testing::ValuesIn(kOwnTexts), testing::PrintToStringParamName());

// 8434 is a ratio that an application may compute, and 8400 a year that the user types.
TEST(ComputedItems, AreNotToldToBeTypedAgainBeforeAPrint) {
    constexpr char kTypeAgain[] = "欄を入力し直してから";
    constexpr char kCannotType[] = "ここでは入力できません";
    static constexpr char kRatio[] = "欄「③のうち、①の者が直接又は間接に保有する割合(②／③×100)」：-50.5";
    static constexpr char kYear[] = "欄「提出日」の年：-29";
    const struct {
        ItemState state;
        bool typable;
    } kCases[] = {{ItemState::Computed, false}, {ItemState::Disabled, false}, {ItemState::Overwritten, true}};
    for (const auto& [state, typable] : kCases) {
        SCOPED_TRACE(static_cast<int>(state));
        const auto messages =
            MessagesOfSteps(ItemInState(kForm10_3Store, 8434, state),
                            {"set 8400 -29", "set 8434 -50.5", "open 10_3", "print page.pdf"});
        const auto named = std::ranges::find_if(
            messages, [](const std::string& message) { return message.find(kRatio) != std::string::npos; });
        ASSERT_NE(named, messages.end());
        const std::string& message = *named;
        const auto typeAgain = message.find(kTypeAgain);
        ASSERT_NE(typeAgain, std::string::npos);
        EXPECT_GT(message.find(kYear), typeAgain);
        const auto cannotType = message.find(kCannotType);
        if (typable) {
            EXPECT_EQ(cannotType, std::string::npos);
        } else {
            ASSERT_NE(cannotType, std::string::npos);
            EXPECT_LT(message.find(kYear), cannotType);
            EXPECT_GT(message.find(kRatio), cannotType);
        }
    }
}

// The application hands the add-in a print bundle of its own, in the folder that it names for the print
// definitions. Here its template 2509 also places form 24's 事業区分 in words, which ours leaves out: the
// page prints the stored value. The check before a print keeps to what our own page prints, and a value that
// the store does not give to a page stops the print only as the engine meets it, with no stop of the check.
TEST(OwnPrintBundle, DecidesWhatThePagePlaces) {
    // The page files are UTF-8.
    const std::string plainRow = ToUtf8("#2220 #2264 | \"（事業区分）\"");
    const std::string ownRow = ToUtf8("#2220 #2264 #2221 | \"（事業区分）\"");
    const TempFolder bundle;
    const std::string installed = ToAnsi(HostDataPath(L"print"));
    WIN32_FIND_DATAA found;
    const UniqueOf<HANDLE, FindClose> search(FindFirstFileA((installed + "\\*").c_str(), &found));
    ASSERT_NE(search.get(), INVALID_HANDLE_VALUE);
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            WriteBytes(bundle / found.cFileName, ReadBytes(installed + "\\" + found.cFileName));
    } while (FindNextFileA(search.get(), &found));
    std::string page = ReadBytes(bundle / "Todokede24.rfd");
    const std::size_t row = page.find(plainRow);
    ASSERT_NE(row, std::string::npos);
    WriteBytes(bundle / "Todokede24.rfd", page.replace(row, plainRow.size(), ownRow));

    const struct {
        std::string stored;
        bool printed;
    } kCases[] = {{"卸売", true}, {"卸売\tX", false}};
    for (const auto& [stored, printed] : kCases) {
        SCOPED_TRACE(stored);
        const PlayedSteps played = PlaySteps(Setting("RFDSearchPath", bundle.Path()),
                                             {"set 7031 " + stored, "open 24", "print page.pdf"});
        EXPECT_THAT(played.messages, Not(Contains(HasSubstr("保存されているとおりには印刷できません"))));
        if (printed) {
            EXPECT_THAT(played.reports.Texts("template"), ElementsAre("2509"));
            EXPECT_EQ(played.reports.Fields()[2221], stored);
        } else {
            EXPECT_THAT(played.reports.Texts("template"), IsEmpty());
            EXPECT_THAT(played.messages, Contains(HasSubstr("項目 2221 の値を読み取れなかった")));
        }
    }
}

}  // namespace
