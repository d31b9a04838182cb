// Each outside component fails in turn. The add-in loses only what needs it, and can be unloaded afterwards.
#include <gmock/gmock.h>

#include "host/common/company.h"
#include "suite/add_in.h"
#include "suite/common_services.h"
#include "suite/company_services.h"
#include "suite/data_store.h"
#include "suite/kit_controls.h"
#include "suite/kit_window.h"
#include "suite/print_engine.h"
#include "tests/steady/working_day.h"

namespace {

using enum Onset;

struct Case {
    const char* name;
    Fault fault;
    Onset onset;
    // In the words of DayResult.
    const char* lost = "";
    // A piece of a message that the user gets; null when there is no message.
    const char* told = nullptr;
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

Fault FailingStore(auto operation) {
    constexpr IID kFormOneStore = Guid("{927E79FE-F4EE-4843-A0AA-72CC3EEA30F0}");
    return Failing(kDataStoreClass, kFormOneStore, operation);
}

Fault Both(Fault one, Fault other) {
    return [=] {
        return std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>(one(), other());
    };
}

// Form 1's title is in the message.
constexpr char kNotSaved[] = "「消費税課税事業者選択届出書」に入力した内容は保存されていません";
constexpr char kNotOpened[] = "届出書のデータを開けないため、届出書を開けません";

const Case kCases[] = {
    // The add-in's own class, of which a form makes its Book.
    {"NoBook", NoClass(kTodokedeAddInClass), Start, "open", "部品を作成できない"},
    {"NoStore", NoClass(kDataStoreClass), Start, "open", kNotOpened},
    {"NoStoreToPrintFrom", NoClass(kDataStoreClass), AfterOpen, "preview print"},
    {"StoreOpen", FailingStore(&ITodokedeDataStore::Open), Start, "open", kNotOpened},
    {"StoreOpenToPrint", FailingStore(&ITodokedeDataStore::Open), AfterOpen, "preview print"},
    {"StoreRead", FailingStore(&ITodokedeDataStore::GetValue), Start, "edit print", "読み取れなかった"},
    {"StoreItemInfo", FailingStore(&ITodokedeDataStore::GetItemInfo), AfterOpen, "print save",
     "読み取れなかった"},
    // A refused write waits in its cell to be mended, and a print or a preview over it tells the refusal.
    {"StoreWrite", FailingStore(&ITodokedeDataStore::SetValue), Start, "edit preview print",
     "書き込めなかった"},
    {"StoreImport", FailingStore(&ITodokedeDataStore::ImportBaseInfo), Start, "import"},
    {"StoreChanges", FailingStore(&ITodokedeDataStore::GetChangedItems), Start},
    {"StoreCommit", FailingStore(&ITodokedeDataStore::Commit), Start, "save", kNotSaved},

    {"NoTaxData", NoClass(kTaxDataServiceClass), Start, "open", kNotOpened},
    {"NoTaxDataLater", NoClass(kTaxDataServiceClass), AfterOpen, "preview print save", kNotSaved},
    {"DataSet", Failing(kTaxDataServiceClass, &ITaxDataService::OpenDataSet), Start, "save", kNotSaved},
    {"WriteRight", Failing(kTaxDataServiceClass, &ITaxDataService::CanWrite), Start, "save", kNotSaved},
    {"VersionChecker", Failing(kTaxDataServiceClass, &IPastVersionChecker::CheckPastVer), Start},
    {"CodeListEntry", Failing(kTaxDataServiceClass, &ICodeListSource::GetEntry), Start},
    {"NoLocator", NoClass(kDataSetLocatorClass), Start, "save", kNotSaved},
    {"Locator", Failing(kDataSetLocatorClass, &DataSetLocator::GetCurrent), AfterOpen, "save", kNotSaved},

    {"NoBaseInfo", NoClass(kBaseInfoClass), Start, "preview print", "個人番号が登録されていません"},
    {"BaseInfoReader", Failing(kBaseInfoClass, &IBaseInfoReader::GetPersonalNumber), Start, "preview print",
     "個人番号を読み込めない"},
    {"BaseInfoWriter", Failing(kBaseInfoClass, &IBaseInfoNoteWriter::WriteNote), Start, "note",
     "印刷した記録"},
    // A host without a usage log keeps none; one that refuses a record is told.
    {"NoUsageLog", NoClass(kUsageLogClass), Start, "log"},
    // A log that refused the last record is not told of again until it takes one: this day's print record
    // is taken.
    {"ScreenRecord", Failing(kUsageLogClass, &IUsageLog::LogScreen), Start, "log",
     "利用記録を書き込めません"},
    {"UsageLog", Failing(kUsageLogClass, &IUsageLog::LogPrint), Start, "log", "利用記録を書き込めません"},

    {"NoCommonServices", NoClass(kCommonServicesClass), Start, "import"},
    {"Collector", Failing(kCommonServicesClass, &INPCommonSettings::GetChange), Start},
    {"ProgressOpen", Failing(kCommonServicesClass, &INPProgress::Open), Start, "import"},
    {"ProgressRun", Failing(kCommonServicesClass, &INPProgress::Run), Start, "import"},
    {"NoConnector", NoClass(kUIConnectorClass), Start, "preview print"},
    {"ColorTable", Failing(kUIConnectorClass, &INPColorTable::GetColor), Start},
    {"NoCommonResources", NoLibrary("KvCommonRes.dll"), Start, "", ""},
    // The form's caption and its title come from the library, and the form still names itself.
    {"NoCommonResourcesNorStore", Both(NoLibrary("KvCommonRes.dll"), NoClass(kDataStoreClass)), Start, "open",
     kNotOpened},
    {"NoThemes", NoLibrary("UxTheme.dll"), Start},

    {"NoKit", NoClass(kKitWindowFormClass), Start, "open", "作成に失敗"},
    {"NoKitForDialogs", NoClass(kKitWindowFormClass), AfterOpen, "preview print", "作成に失敗"},
    {"NoKitEventArguments", NoClass(kKitEventArgsClass), Start},
    {"KitChild", Failing(kKitWindowFormClass, &INPKitWindowForm::CreateChildWindow), Start, "open",
     "生成に失敗"},
    {"KitInnerWindows", Failing(kKitWindowFormClass, &INPKitWindowForm::CreateInnerWindows), Start, "open",
     "画面を作成できない"},
    {"KitControl", Failing(kKitWindowFormClass, &INPKitWindowForm::GetControl), Start, "print",
     "プレビューに表示できる"},
    {"KitControls", Failing(kKitWindowFormClass, &INPKitWindowForm::GetControls), Start},
    {"KitToolBar", Failing(kKitWindowFormClass, &INPKitWindowForm::GetToolBarSite), Start},
    {"KitModal", Failing(kKitWindowFormClass, &INPKitWindowForm::DoModal), Start, "preview print"},
    {"KitPopup", Failing(kKitWindowFormClass, &INPKitWindowForm::CreatePopupWindow), Start, "", "生成に失敗"},

    {"NoEngine", NoClass(kPrintEngineClass), Start, "preview print", "印刷の設定"},
    {"EnginePrepare", Failing(kPrintEngineClass, &IPrintEngine::Prepare), Start, "print"},
    {"EnginePrint", Failing(kPrintEngineClass, &IPrintEngine::Print), Start, "print"},
    {"EngineResources", Failing(kPrintEngineClass, &IPrintEngine::GetResourceModule), Start, "preview print"},
    {"EngineProgress", Failing(kPrintEngineClass, &IPrintEngine::CreateProgressWindow), Start},
    {"NoSession", NoClass(kPrintSessionClass), Start, "preview print", "開始できない"},
    {"Session", Failing(kPrintSessionClass, &IPrintSession::Notify), Start, "preview print", "開始できない"},
    {"NoSettings", NoClass(kPrintSettingsStoreClass), Start, "preview print", "印刷の設定"},
    {"SettingsOpen", Failing(kPrintSettingsStoreClass, &IPrintSettingsStore::Open), Start, "preview print",
     "印刷の設定"},
    // The store tells of a record that it cannot read or keep, and the print takes the template's settings.
    {"SettingsLoad", Failing(kPrintSettingsStoreClass, &IPrintSettingsStore::LoadLayout), Start},
    {"SettingsSave", Failing(kPrintSettingsStoreClass, &IPrintSettingsStore::SaveLayout), Start},
    {"NoInterop", NoLibrary(interop::kLibraryName), Start, "print", "Interop.dll"},
    {"NoBundle", NoSetting("RFDSearchPath"), Start, "print", "Todokede.rfb"},
    {"NoTemplate", NoSetting("TPLSearchPath"), Start, "preview print", "Print_Todokede.TPL"},
    {"NoPrinter", NoPrinters(), Start, "preview print", "プリンターを追加"},
};

class Neighbour : public testing::TestWithParam<Case> {};

TEST_P(Neighbour, Fails) {
    const Case& row = GetParam();
    faultsMet = 0;
    const DayResult day = WorkThroughDay(row.fault, row.onset);
    EXPECT_GT(faultsMet, 0);
    EXPECT_EQ(day.lost, row.lost);
    if (row.told) {
        EXPECT_THAT(day.messages, testing::Contains(testing::HasSubstr(row.told)));
    } else {
        EXPECT_THAT(day.messages, testing::IsEmpty());
    }
    for (std::size_t box = 0; box < day.messages.size(); ++box) {
        if (!day.messages[box].empty()) {
            EXPECT_NE(day.titles[box], "") << day.messages[box];
        }
    }
    // A form that does not open says why, and leaves no record of a screen that the user never saw.
    if (day.lost.starts_with("open")) {
        EXPECT_THAT(day.messages, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(day.screenRecords, 0);
    }
    EXPECT_TRUE(day.unloadable);
}

INSTANTIATE_TEST_SUITE_P(AddIn, Neighbour, testing::ValuesIn(kCases), testing::PrintToStringParamName());

}  // namespace
