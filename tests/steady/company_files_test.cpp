// Files of the company's folder that are in the way or damaged. The user learns of each, and nothing that
// the company holds is lost to it.
#include <gmock/gmock.h>

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/handles.h"
#include "host/common/company.h"
#include "host/common/host_files.h"
#include "suite/print_engine.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Rights do not stop an administrator, but a folder in the place of a file does.
void PutFolderAt(const std::string& file) {
    DeleteFileA(file.c_str());
    ASSERT_TRUE(CreateDirectoryA(file.c_str(), /*lpSecurityAttributes=*/nullptr));
}

// Without the lock a second host would open the company too, and its close would save over the first's.
TEST(CompanyLock, ThatCannotBeTakenKeepsTheHostOut) {
    const TestCompany company;
    company.Play("set 8428 卸売");
    const std::string form = company.DataFolder() + "\\form_10_3.dat";
    const std::string before = ReadBytes(form);
    PutFolderAt(company.DataFolder() + "\\company.lock");

    const Reports run = company.TryPlay("set 8428 小売");
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(
        FromUtf8(run.errors).value_or(""),
        AllOf(HasSubstr("ロックファイル"), HasSubstr("company.lock"), Not(HasSubstr("別のプログラム"))));
    EXPECT_EQ(ReadBytes(form), before);
}

struct SettingCase {
    const char* extension;
    // How the message names the setting.
    const char* named;
};

void PrintTo(const SettingCase& row, std::ostream* out) { *out << row.extension; }

class DamagedPrintSetting : public testing::TestWithParam<SettingCase> {};

TEST_P(DamagedPrintSetting, IsToldAndKeptBesideTheNewOne) {
    const TestCompany company;
    const std::string printForm = "answer yes\n open 10_3\n print page.pdf";
    company.Play(printForm);
    const std::string folder = company.DataFolder() + "\\print-settings\\";
    std::map<std::string, std::string> damaged;
    WIN32_FIND_DATAA found;
    const UniqueOf<HANDLE, FindClose> search(
        FindFirstFileA((folder + "*" + GetParam().extension).c_str(), &found));
    ASSERT_NE(search.get(), INVALID_HANDLE_VALUE);
    do {
        std::string bytes = ReadBytes(folder + found.cFileName);
        bytes.at(bytes.size() / 2) ^= 1;
        WriteBytes(folder + found.cFileName, bytes);
        damaged[found.cFileName] = bytes;
    } while (FindNextFileA(search.get(), &found));

    const Reports run = company.Play(printForm);
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        EXPECT_THAT(run.Texts("message"),
                    Contains(AllOf(HasSubstr("壊れていたため、既定の設定を使います"),
                                   HasSubstr(GetParam().named), HasSubstr(name + ".damaged"))));
        EXPECT_EQ(ReadBytes(folder + name + ".damaged"), bytes);
        EXPECT_TRUE(ReadBytes(folder + name) != bytes) << "the print writes the setting anew";
    }
    EXPECT_GT(company.Page("page.pdf").width, 0);
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedPrintSetting,
                         testing::Values(SettingCase{".current", "で選んでいた様式"},
                                         SettingCase{".layout", "の様式「Todokede10_3"},
                                         SettingCase{".margins", "での給紙と余白"}),
                         [](const auto& row) { return std::string(row.param.extension + 1); });

// Its checksum holds, as that of a setting from an older installation does, but no print could ever find
// the page that it names.
TEST(PrintSettingOfNoDefinition, IsToldAndKeptAsDamaged) {
    const TestCompany company;
    company.Play("answer yes\n open 1\n print first.pdf");
    {
        const auto opened = CreateComObject<ICompany>(kCompanyClass);
        ASSERT_EQ(opened->Open(ToWide(company.DataFolder())), "");
        const auto store = CreateComObject<IPrintSettingsStore>(kPrintSettingsStoreClass);
        ASSERT_TRUE(store && store->Open());
        PrintLayoutKey key{};
        CopyMbcs(key.format.title, "消費税課税事業者選択届出書");
        CopyMbcs(key.definitionName, "Todokede1");
        PrintLayoutBlock layout{};
        ASSERT_EQ(store->LoadLayout(&key, &layout), 1);
        CopyMbcs(layout.bundleName, "Todokede_1999");
        ASSERT_TRUE(store->SaveLayout(&key, &layout));
    }

    const Reports run = company.Play("answer yes\n open 1\n print page.pdf\n echo again\n print again.pdf");
    EXPECT_THAT(run.Texts("message"),
                Contains(AllOf(HasSubstr("壊れていたため、既定の設定を使います"),
                               HasSubstr("の様式「Todokede1」"), HasSubstr(".layout.damaged"))));
    EXPECT_GT(company.Page("page.pdf").width, 0);
    EXPECT_THAT(run.After("again").Texts("message"), Not(Contains(HasSubstr("印刷できません"))));
    EXPECT_GT(company.Page("again.pdf").width, 0);
    WIN32_FIND_DATAA found;
    const UniqueOf<HANDLE, FindClose> kept(
        FindFirstFileA((company.DataFolder() + "\\print-settings\\*.layout.damaged").c_str(), &found));
    EXPECT_NE(kept.get(), INVALID_HANDLE_VALUE);
}

// Each of the form's formats has a layout, and a print that finds none writes the template's.
std::vector<std::string> LayoutFiles(const TestCompany& company) {
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    const std::string folder = company.DataFolder() + "\\print-settings\\";
    const UniqueOf<HANDLE, FindClose> search(FindFirstFileA((folder + "*.layout").c_str(), &found));
    if (search.get() == INVALID_HANDLE_VALUE) return files;
    do files.push_back(folder + found.cFileName);
    while (FindNextFileA(search.get(), &found));
    return files;
}

// What a run told of the print settings.
std::vector<std::string> SettingsMessages(const Reports& run) {
    std::vector<std::string> told;
    std::ranges::copy_if(run.Texts("message"), std::back_inserter(told),
                         [](const std::string& text) { return text.find("印刷の設定") != text.npos; });
    return told;
}

struct UnkeptLayoutCase {
    const char* name;
    void (*spoil)(const std::string& layout);
    // What the message names, after the layout's own file name.
    const char* suffix;
    const char* told;
};

void PrintTo(const UnkeptLayoutCase& row, std::ostream* out) { *out << row.name; }

class UnkeptLayout : public testing::TestWithParam<UnkeptLayoutCase> {};

// Settings that cannot be kept cost the user the choices of the next print, never this print.
TEST_P(UnkeptLayout, PrintsWithTheDefaultsAndIsToldOnceWithTheFile) {
    const UnkeptLayoutCase& row = GetParam();
    const TestCompany company;
    company.Play("answer yes\n open 10_3\n print first.pdf");
    const std::vector<std::string> layouts = LayoutFiles(company);
    ASSERT_FALSE(layouts.empty());
    for (const std::string& layout : layouts) row.spoil(layout);

    const Reports run =
        company.Play("answer yes\n open 10_3\n print page.pdf\n echo again\n print again.pdf");
    EXPECT_GT(company.Page("page.pdf").width, 0);
    EXPECT_GT(company.Page("again.pdf").width, 0);
    EXPECT_THAT(run.Texts("message"), Not(Contains(HasSubstr("印刷できません"))));
    const std::vector<std::string> told = SettingsMessages(run);
    ASSERT_EQ(told.size(), 1u) << testing::PrintToString(run.Texts("message"));
    const auto named = std::ranges::find_if(layouts, [&](const std::string& layout) {
        return told[0].find(layout + row.suffix) != told[0].npos;
    });
    EXPECT_NE(named, layouts.end()) << told[0];
    EXPECT_THAT(told[0], HasSubstr(row.told));
}

INSTANTIATE_TEST_SUITE_P(
    Store, UnkeptLayout,
    testing::Values(UnkeptLayoutCase{"AFolder", [](const std::string& layout) { PutFolderAt(layout); }, "",
                                     "同じ名前のフォルダーがあります"},
                    UnkeptLayoutCase{"DamagedWithNoRoomBeside",
                                     [](const std::string& layout) {
                                         std::string bytes = ReadBytes(layout);
                                         bytes.at(bytes.size() / 2) ^= 1;
                                         WriteBytes(layout, bytes);
                                         PutFolderAt(layout + ".damaged");
                                     },
                                     ".damaged", "壊れていた"}),
    [](const auto& row) { return std::string(row.param.name); });

// A file at the folder's name stands in the way as a folder at a file's name does, and is named so.
TEST(PrintSettingsFolder, ThatAFileStandsInIsNamedOnceAndThePrintsGoOn) {
    const TestCompany company;
    company.Play("set 8428 卸売");
    const std::string folder = company.DataFolder() + "\\print-settings";
    WriteBytes(folder, "");

    const Reports run =
        company.Play("answer yes\n open 10_3\n print page.pdf\n echo again\n print again.pdf");
    EXPECT_GT(company.Page("page.pdf").width, 0);
    EXPECT_GT(company.Page("again.pdf").width, 0);
    const std::vector<std::string> told = SettingsMessages(run);
    ASSERT_EQ(told.size(), 1u) << testing::PrintToString(run.Texts("message"));
    EXPECT_THAT(told[0], AllOf(HasSubstr("フォルダーを置く場所に、同じ名前のファイルがあります。\n" + folder),
                               Not(HasSubstr(".new"))));
    EXPECT_EQ(ReadBytes(folder), "");
}

struct RecordCase {
    const char* file;
    const char* report;
    // How often the steps below tell it: the note of each of form 1's prints, which carry the personal
    // number, and only the first of the usage records of the two screens and the three prints.
    int told;
    const char* message;
};

void PrintTo(const RecordCase& row, std::ostream* out) { *out << row.file; }

class UnwritableRecord : public testing::TestWithParam<RecordCase> {};

// The note is the only record that a personal number went to paper.
TEST_P(UnwritableRecord, IsTold) {
    const RecordCase& row = GetParam();
    const TestCompany company;
    company.Play(Format("filer individual\n personal-number %s", kPersonalNumber));
    PutFolderAt(company.DataFolder() + "\\" + row.file);

    const Reports run =
        company.Play("answer yes\n open 1\n print page.pdf\n print again.pdf\n open 10_3\n print other.pdf");
    EXPECT_GT(company.Page("page.pdf").width, 0);
    EXPECT_GT(company.Page("other.pdf").width, 0);
    EXPECT_THAT(run.Texts("message"), Contains(HasSubstr(row.message)).Times(row.told));
    EXPECT_THAT(run.Texts(row.report), IsEmpty()) << "only a record that was written is reported";
}

INSTANTIATE_TEST_SUITE_P(Company, UnwritableRecord,
                         testing::Values(RecordCase{"notes.log", "note", 2, "届出書を印刷した記録"},
                                         RecordCase{"usage.log", "usage", 1, "利用記録を書き込めません"}),
                         [](const auto& row) { return std::string(row.param.report); });

}  // namespace
