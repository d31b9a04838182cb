#include <algorithm>

#include "base/handles.h"
#include "host/common/host_files.h"
#include "host/services/store/store_format.h"
#include "suite/company_services.h"
#include "tests/services/company_test_base.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class CompanyTest : public CompanyTestBase {
protected:
    static std::string PersonalNumber() {
        Bstr number;
        EXPECT_TRUE(CreateComObject<IBaseInfoReader>(kBaseInfoClass)->GetPersonalNumber(number.Put()));
        return number.Text();
    }

    std::string AllFiles() const {
        std::string bytes;
        WIN32_FIND_DATAA found;
        const UniqueOf<HANDLE, FindClose> search(FindFirstFileA((folder_ / "*").c_str(), &found));
        do {
            bytes += ReadBytes(folder_ / found.cFileName);
        } while (FindNextFileA(search.get(), &found));
        return bytes;
    }
};

TEST_F(CompanyTest, ASecondHostIsRefusedUntilTheFirstLetsGo) {
    // A copy of the DLL has state of its own, as another process has.
    char original[MAX_PATH];
    GetModuleFileNameA(GetModuleHandleA("KvServices.dll"), original, MAX_PATH);
    const TempFolder elsewhere;
    ASSERT_TRUE(CopyFileA(original, (elsewhere / "Second.dll").c_str(), /*bFailIfExists=*/TRUE));
    const UniqueLibrary copy(LoadLibraryA((elsewhere / "Second.dll").c_str()));
    ComPtr<IClassFactory> factory;
    FindExport<decltype(DllGetClassObject)>(copy.get(), "DllGetClassObject")(kCompanyClass, IID_IClassFactory,
                                                                             factory.PutVoid());
    ComPtr<ICompany> second;
    factory->CreateInstance(nullptr, ICompany::kIid, second.PutVoid());

    EXPECT_THAT(second->Open(ToWide(folder_.Path())), HasSubstr("別のプログラム"));
    company_.Reset();
    EXPECT_EQ(second->Open(ToWide(folder_.Path())), "");
}

TEST_F(CompanyTest, ThePersonalNumberIsKeptButInNoFileOrMessageInTheClear) {
    const std::string digits = "012345678903";
    ASSERT_EQ(company_->SetPersonalNumber(digits), "");
    for (const std::string& wrong : {digits + "2", digits.substr(1), digits.substr(1) + "x"}) {
        const Problem problem = company_->SetPersonalNumber(wrong);
        EXPECT_NE(problem, "");
        EXPECT_THAT(problem, Not(HasSubstr("3456")));
    }
    ASSERT_EQ(company_->SetCorporation(false), "");
    ASSERT_TRUE(CreateComObject<IBaseInfoNoteWriter>(kBaseInfoClass)->WriteNote(8, "form", "noted"));

    Restart();
    EXPECT_EQ(PersonalNumber(), digits);
    std::string files = AllFiles();
    std::erase(files, '\0');  // so that UTF-16 would show too
    EXPECT_THAT(files, HasSubstr("\tform\tnoted\n"));
    EXPECT_THAT(files, Not(HasSubstr(digits)));

    ASSERT_EQ(company_->SetPersonalNumber(""), "");
    Restart();
    EXPECT_FALSE(company_->HasPersonalNumber());
}

// The last of the twelve digits is the check digit of the eleven before it.
TEST_F(CompanyTest, APersonalNumberIsRegisteredOnlyWithItsCheckDigit) {
    const struct {
        const char* digits;
        bool taken;
    } cases[] = {
        {"837205914665", true}, {"837205914664", false}, {"012345678903", true}, {"012345678901", false},
        {"200000000000", true}, {"200000000001", false}, {"000000000051", true}, {"000000000050", false},
    };
    for (const auto& [digits, taken] : cases) {
        ASSERT_EQ(company_->SetPersonalNumber(""), "");
        const Problem problem = company_->SetPersonalNumber(digits);
        EXPECT_EQ(problem.empty(), taken) << digits;
        if (!taken) {
            EXPECT_THAT(problem, HasSubstr("検査用数字")) << digits;
        }
        EXPECT_EQ(company_->HasPersonalNumber(), taken) << digits;
    }
}

TEST_F(CompanyTest, BaseInformationIsSavedWholeOrNotAtAll) {
    ASSERT_EQ(company_->SetBaseInfo({{.code = 1001, .text = "雛形"}}), "");
    ASSERT_EQ(company_->SetCorporation(false), "");
    EXPECT_NE(
        company_->SetBaseInfo({{.code = 1001, .text = "別"}, {.code = 1003, .text = std::string(97, 'a')}}),
        "");
    EXPECT_EQ(company_->BaseInfo().front().text, "雛形");

    Restart();
    EXPECT_EQ(company_->BaseInfo().front().text, "雛形");
    const int dataSet = [] {
        ComPtr<ICurrentDataSet> current;
        CreateComObject<DataSetLocator>(kDataSetLocatorClass)->GetCurrent(current.Put());
        return current->GetId();
    }();
    EXPECT_FALSE(
        CreateComObject<ITaxDataService>(kTaxDataServiceClass)->OpenDataSet(dataSet)->IsCorporation());
}

TEST_F(CompanyTest, BaseInformationRefusesACharacterThatAPageCannotPrintAndSaysWhichAndWhere) {
    constexpr int kNameField = 1003;
    const auto name = [&] {
        const std::vector<BaseInfoField> fields = company_->BaseInfo();
        return std::ranges::find(fields, kNameField, &BaseInfoField::code)->text;
    };
    const std::string before = name();
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"a\tb", "「名称（屋号）」 タブは入力できません。"}, {"a\rb", "改行は入力できません。"},
        {"\x01", "制御文字（U+0001）は印刷できません。"},    {"a\x7F", "制御文字（U+007F）"},
        {"\xF0\x40", "外字（U+E000）は印刷できません。"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT(company_->SetBaseInfo({{.code = kNameField, .text = text}}), HasSubstr(reason));
    }
    EXPECT_EQ(name(), before);
}

TEST_F(CompanyTest, ADamagedCompanyFileIsNotTakenForTheSample) {
    WriteBytes(folder_ / "company.dat", "");
    EXPECT_THAT(company_->Open(ToWide(folder_.Path())), HasSubstr("company.dat"));
}

// Written so by another program or by hand: the field is named as the base information screen names it,
// with its code and line for support, and the file is kept as it is.
TEST_F(CompanyTest, ACompanyFileWithACharacterOutsideTheCodePageNamesTheFieldByItsLabel) {
    const std::string bytes =
        services::SerializeStore({{1001, ToUtf8("見本")}, {1003, "\xF0\xA0\xAE\xB7"}});  // 𠮷
    WriteBytes(folder_ / "company.dat", bytes);
    EXPECT_THAT(company_->Open(ToWide(folder_.Path())),
                AllOf(HasSubstr("データファイルの「名称（屋号）」（項目 1003、3 行目）に、"),
                      HasSubstr("（U+20BB7）"), HasSubstr("company.dat")));
    EXPECT_EQ(ReadBytes(folder_ / "company.dat"), bytes);
}

// No other program has it, so the user is told what is wrong with the file instead.
TEST_F(CompanyTest, ALockFileThatCannotBeOpenedKeepsTheCompanyClosed) {
    company_.Reset();
    ASSERT_TRUE(DeleteFileA((folder_ / "company.lock").c_str()));
    ASSERT_TRUE(CreateDirectoryA((folder_ / "company.lock").c_str(), nullptr));
    company_ = CreateComObject<ICompany>(kCompanyClass);
    const Problem problem = company_->Open(ToWide(folder_.Path()));
    EXPECT_THAT(problem, AllOf(HasSubstr("ロックファイル"), HasSubstr(folder_ / "company.lock"),
                               HasSubstr("アクセス"), Not(HasSubstr("別のプログラム"))));
    EXPECT_EQ(company_->Folder(), L"");
}

}  // namespace
