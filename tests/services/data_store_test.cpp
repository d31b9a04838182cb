#include <span>

#include "base/handles.h"
#include "host/common/host_files.h"
#include "host/services/store/store_format.h"
#include "tests/services/company_test_base.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DataStoreTest : public CompanyTestBase {
protected:
    static std::vector<int> Changed(const Store& store) {
        ChangedItemList list;
        EXPECT_TRUE(store->GetChangedItems(&list));
        std::vector<int> items;
        for (int index = 0; index < list.count; ++index) items.push_back(list.items[index].item);
        delete[] list.items;
        return items;
    }
};

std::string messageShown;

LRESULT CALLBACK ConfirmMessageBox(int code, WPARAM wParam, LPARAM lParam) {
    constexpr int kMessageText = 0xFFFF;
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (sent->message == WM_INITDIALOG) {
        char text[1024] = "";
        GetDlgItemTextA(sent->hwnd, kMessageText, text, sizeof text);
        messageShown = text;
        PostMessageA(sent->hwnd, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The message that the import shows, which is confirmed.
std::string ImportAndConfirm(const ComPtr<ITodokedeDataStore>& store, std::span<const BaseInfoPair> pairs,
                             int overwrite) {
    const BaseInfoPairRange range{pairs.data(), pairs.data() + pairs.size(), pairs.data() + pairs.size()};
    const UniqueOf<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExA(WH_CALLWNDPROCRET, ConfirmMessageBox, nullptr, GetCurrentThreadId()));
    messageShown.clear();
    EXPECT_TRUE(store->ImportBaseInfo(&range, overwrite));
    return messageShown;
}

TEST_F(DataStoreTest, ACommitAfterCloseOutlivesTheHost) {
    Store store = OpenStore();
    Write(store, kYear, 29.0);
    Write(store, kPostalCode, "0012");
    Write(store, kName, "㈱表示①～\\n");
    Write(store, kEdition, 3);
    store->Close();
    ASSERT_TRUE(store->IsModified());
    ASSERT_TRUE(store->Commit());
    EXPECT_FALSE(store->IsModified());
    store.Reset();

    Restart();
    store = OpenStore();
    EXPECT_EQ(Read(store, kYear).ToDouble(), 29);
    EXPECT_EQ(Read(store, kPostalCode).ToText(), "0012");
    EXPECT_EQ(Read(store, kName).ToText(), "㈱表示①～\\n");
    EXPECT_EQ(Read(store, kEdition).ToInt(), 3);
}

TEST_F(DataStoreTest, ABlankFormHoldsOnlyTheNewestEdition) {
    const Store store = OpenStore();
    EXPECT_TRUE(Read(store, kYear).IsEmpty());
    EXPECT_EQ(Read(store, kEdition).ToInt(), 4);
    EXPECT_TRUE(Write(store, kEdition, 4));
    EXPECT_TRUE(Write(store, kName, ""));
    EXPECT_FALSE(store->IsModified());

    const ItemKey pseudoItem{18454};
    Variant value;
    StoreItemInfo info;
    EXPECT_FALSE(store->GetValue(&pseudoItem, &value, &info));
}

TEST_F(DataStoreTest, AWriteIsConvertedToTheItemsKindOrRefused) {
    Variant foreign;
    foreign.vt = VT_BSTR;
    foreign.bstrVal = SysAllocString(L"\uD55C");
    const struct {
        ItemKey key;
        Variant given;
        bool taken;
        VARTYPE type;
        std::string text;
        const char* why = "";  // in the error text of a refused write
    } cases[] = {
        {kYear, Variant("29"), true, VT_R8, "29"},
        {kYear, Variant("2x"), false, VT_R8, "29", "数値を入力"},
        {kYear, Variant("nan"), false, VT_R8, "29", "数値を入力"},
        {kYear, Variant(100), false, VT_R8, "29", "0から99まで"},
        {kYear, Variant(-4), false, VT_R8, "29", "マイナスの数値は入力できません"},
        {kYear, Variant(1.5), false, VT_R8, "29", "0から99まで"},
        {kYear, Variant(""), true, VT_EMPTY, ""},
        {kSharesHeld, Variant(-999999999999.0), true, VT_R8, "-999999999999"},
        {kSharesHeld, Variant(1e12), false, VT_R8, "-999999999999", "12桁以内"},
        {kShareRatio, Variant("66.7"), true, VT_R8, "66.7"},
        {kShareRatio, Variant(66.75), false, VT_R8, "66.7", "小数点以下は1桁以内"},
        {kEdition, Variant(3.0), true, VT_I4, "3"},
        {kEdition, Variant(0), false, VT_I4, "3", "一覧にない値"},
        {kName, Variant(12), true, VT_BSTR, "12"},
        {kName, Variant(std::string(97, 'a')), false, VT_BSTR, "12", "半角96文字"},
        {kName, foreign, false, VT_BSTR, "12", "使用できない文字"},
        {kName, Variant("a\tb"), false, VT_BSTR, "12", "タブは入力できません"},
        {kName, Variant("\x7F"), false, VT_BSTR, "12", "制御文字（U+007F）は印刷できません"},
        {kName, Variant("\xF0\x40"), false, VT_BSTR, "12", "外字（U+E000）は印刷できません"},
        {kPostalCode, Variant("123456789"), true, VT_BSTR, "123456789"},
        {kPostalCode, Variant("1234567890"), false, VT_BSTR, "123456789", "半角9文字"},
    };
    const Store store = OpenStore();
    for (const auto& [key, given, taken, type, text, why] : cases) {
        SCOPED_TRACE(std::to_string(key.item) + " = " + given.ToText());
        EXPECT_EQ(Write(store, key, given), taken);
        EXPECT_EQ(Read(store, key).vt, type);
        EXPECT_EQ(Read(store, key).ToText(), text);
        // The add-in shows it to the user.
        if (!taken) {
            EXPECT_THAT(ErrorText(store), HasSubstr(why));
        }
    }
}

TEST_F(DataStoreTest, PrintingSeesTheWindowsEditsAndNeitherSavesNorDropsThem) {
    const Store window = OpenStore();
    Write(window, kName, "見本");
    Store printing = OpenStore(AccessMode::Print);
    EXPECT_EQ(Read(printing, kName).ToText(), "見本");
    EXPECT_FALSE(Write(printing, kName, "別名"));
    printing->Close();
    printing->Commit();
    printing.Reset();

    EXPECT_EQ(ReadBytes(FormFile()), "");
    EXPECT_EQ(Read(window, kName).ToText(), "見本");
    EXPECT_TRUE(window->IsModified());
}

// As an older release may have stored them, before the cells refused them.
TEST_F(DataStoreTest, AValueThatItsItemNoLongerTakesIsShownButNotGivenToAPage) {
    ASSERT_EQ(company_->SetItem(kPostalCode.item, "1234567890123"), "");
    ASSERT_EQ(company_->SetItem(kYear.item, "-29"), "");
    ASSERT_EQ(company_->SetItem(kName.item, "見本"), "");
    const Store window = OpenStore();
    const Store printing = OpenStore(AccessMode::Print);
    for (const auto& [key, why] :
         {std::pair(kPostalCode, "文字数が多すぎます"), std::pair(kYear, "マイナス")}) {
        EXPECT_FALSE(Read(window, key).IsEmpty());
        Variant value;
        StoreItemInfo info;
        EXPECT_FALSE(printing->GetValue(&key, &value, &info));
        EXPECT_THAT(ErrorText(printing), HasSubstr(why));
    }
    EXPECT_EQ(Read(printing, kName).ToText(), "見本");
}

TEST_F(DataStoreTest, AFailedCommitGivesItsReasonAndLosesNeitherFileNorEdits) {
    ASSERT_EQ(company_->SetItem(kName.item, "旧"), "");
    const std::string before = ReadBytes(FormFile());
    const std::string obstacle = FormFile() + ".new";
    ASSERT_TRUE(CreateDirectoryA(obstacle.c_str(), nullptr));

    Store store = OpenStore();
    Write(store, kName, "新");
    store->Close();
    EXPECT_FALSE(store->Commit());
    Bstr error;
    EXPECT_TRUE(store->GetErrorText(error.Put()));
    EXPECT_THAT(error.Text(), AllOf(HasSubstr(FormFile()), HasSubstr("終了するまで残っています")));
    store.Reset();
    EXPECT_EQ(ReadBytes(FormFile()), before);

    RemoveDirectoryA(obstacle.c_str());
    store = OpenStore();
    EXPECT_EQ(Read(store, kName).ToText(), "新");
    EXPECT_TRUE(store->Commit());
    EXPECT_NE(ReadBytes(FormFile()), before);
}

TEST_F(DataStoreTest, ADamagedFileIsNamedAndNeverOverwritten) {
    ASSERT_EQ(company_->SetItem(kName.item, "見本"), "");
    const std::string damaged = ReadBytes(FormFile()).substr(0, 20);
    WriteBytes(FormFile(), damaged);

    const Store store = NewStore();
    EXPECT_FALSE(store->Open());
    Bstr error;
    EXPECT_TRUE(store->GetErrorText(error.Put()));
    EXPECT_THAT(error.Text(), HasSubstr(FormFile()));
    EXPECT_FALSE(Write(store, kName, "別名"));
    EXPECT_FALSE(store->Commit());
    EXPECT_THAT(company_->SetItem(kName.item, "別名"), HasSubstr(FormFile()));
    EXPECT_EQ(ReadBytes(FormFile()), damaged);
}

// Its checksum holds, so it is as another program or a hand wrote it, and nothing of it is lost.
TEST_F(DataStoreTest, AFileWithACharacterOutsideTheCodePageNamesItsItemAndLineAndIsKept) {
    const std::pair<std::string, const char*> kCases[] = {
        {"\xF0\xA0\xAE\xB7", "文字（U+20BB7）"},              // 𠮷
        {"\xED\x95\x9C\xEA\xB5\xAD", "文字（U+D55C）"},       // 한국
        {ToUtf8("見本") + "\xED\xA0\x80", "文字（U+D800）"},  // a surrogate on its own
        {ToUtf8("見本") + "\xFF", "バイト（0xFF）"},
    };
    for (const auto& [text, named] : kCases) {
        SCOPED_TRACE(named);
        const std::string bytes = services::SerializeStore({{kYear.item, 29}, {kName.item, text}});
        WriteBytes(FormFile(), bytes);

        const Store store = NewStore();
        EXPECT_FALSE(store->Open());
        EXPECT_THAT(ErrorText(store),
                    AllOf(HasSubstr("項目 8413（3 行目）"), HasSubstr(named), HasSubstr("変更せずに残して"),
                          HasSubstr(FormFile()), Not(HasSubstr("壊れている"))));
        EXPECT_FALSE(Write(store, kName, "別名"));
        EXPECT_FALSE(store->Commit());
        EXPECT_THAT(company_->SetItem(kName.item, "別名"), HasSubstr(FormFile()));
        EXPECT_EQ(ReadBytes(FormFile()), bytes);
    }
}

TEST_F(DataStoreTest, AFieldThatAnImportLeavesOutIsNamedWithItsReason) {
    const BaseInfoPair pairs[] = {{kYear, {1003}}, {kName, {1003}}};
    const Store store = OpenStore();

    EXPECT_THAT(ImportAndConfirm(store, pairs, 1), HasSubstr("「名称（屋号）」 数値を入力してください"));
    EXPECT_TRUE(Read(store, kYear).IsEmpty());
    EXPECT_EQ(Read(store, kName).ToText(), "株式会社見本商事");

    // Without overwriting, an item that holds a value takes nothing, and so refuses nothing.
    Write(store, kYear, 29);
    EXPECT_EQ(ImportAndConfirm(store, pairs, 0), "");
}

TEST_F(DataStoreTest, AnImportNamesAFieldThatAnEarlierReleaseStoredWithACharacterThatCannotBePrinted) {
    constexpr int kNameField = 1003;
    WriteBytes(folder_ / "company.dat", services::SerializeStore({{kNameField, ToUtf8("見本\x01商事")}}));
    Restart();
    const BaseInfoPair pairs[] = {{kName, {kNameField}}};
    const Store store = OpenStore();

    EXPECT_THAT(ImportAndConfirm(store, pairs, 1),
                HasSubstr("「名称（屋号）」 制御文字（U+0001）は印刷できません"));
    EXPECT_TRUE(Read(store, kName).IsEmpty());
}

TEST_F(DataStoreTest, ImportKeepsLeadingZerosAndGivesAnIndividualNoNumber) {
    const BaseInfoPair pairs[] = {{kPostalCode, {1006}}, {kName, {1003}}, {kCorporateNumber, {1062}}};
    const BaseInfoPairRange range{std::begin(pairs), std::end(pairs), std::end(pairs)};
    ASSERT_EQ(company_->SetBaseInfo({{.code = 1003, .text = "架空商店"}}), "");
    ASSERT_EQ(company_->SetPersonalNumber("123456789018"), "");
    ASSERT_EQ(company_->SetCorporation(false), "");
    const Store store = OpenStore();
    Write(store, kName, "旧");

    ASSERT_TRUE(store->ImportBaseInfo(&range, 1));
    EXPECT_EQ(Read(store, kPostalCode).ToText(), "0012");
    EXPECT_EQ(Read(store, kName).ToText(), "架空商店");
    EXPECT_TRUE(Read(store, kCorporateNumber).IsEmpty());
    Changed(store);

    ASSERT_EQ(company_->SetCorporation(true), "");
    ASSERT_TRUE(store->ImportBaseInfo(&range, 1));
    EXPECT_THAT(Changed(store), ElementsAre(kCorporateNumber.item));
    EXPECT_EQ(Read(store, kCorporateNumber).ToText(), "6999900012345");
}

}  // namespace
