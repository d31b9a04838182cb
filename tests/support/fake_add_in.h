// What the add-in and a replay are to the engine.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/bstr.h"
#include "base/com_object.h"
#include "host/common/host_files.h"
#include "host/common/monitor.h"
#include "suite/print_engine.h"
#include "util/text/mbcs.h"

// Answers the engine's questions about a document from maps that the test fills before printing.
// The numbered calls that the tests have no use for return constants and ignore their arguments.
class FakeProvider : public ComObject<IProvider> {
public:
    // Given back for any layout number, since SelectLayout ignores its argument.
    int templateId = 2508;
    std::map<int, int> variants;
    std::map<int, std::string> values;
    // Fields for which GetFieldText reports failure. Their text is still copied, so a test can
    // tell whether the engine goes by the result or by the buffer.
    std::set<int> unreadable;

    int __stdcall IsReady() override { return 1; }
    int __stdcall BeginDocument() override { return 1; }
    int __stdcall SelectLayout(int) override { return templateId; }
    // An element without an entry gets variant 0, because the map lookup creates it with that
    // value.
    int __stdcall GetElementVariant(int element, int, int, int) override { return variants[element]; }
    // A field missing from the values is no failure: the lookup creates an empty text, and the
    // call returns 1 unless the field is also listed as unreadable.
    int __stdcall GetFieldText(int field, char* text, int, int, int) override {
        // The capacity is taken as kFieldTextCapacity and not from the ignored parameters, so the
        // caller's buffer must be at least that large.
        CopyMbcs({text, kFieldTextCapacity}, values[field]);
        return !unreadable.contains(field);
    }

    void __stdcall ProviderCall5() override {}
    int __stdcall ProviderCall6(int, int, int) override { return 1; }
    void __stdcall ProviderCall7(int, int) override {}
    int __stdcall ProviderCall8() override { return 1; }
    int __stdcall ProviderCall9(int, int, int) override { return 1; }
    void __stdcall ProviderCall10(int, int, int) override {}
    void __stdcall ProviderCall11(int) override {}
    void __stdcall ProviderCall12(int) override {}
    int __stdcall ProviderCall13(int, int) override { return 0; }
    int __stdcall ProviderCall14(int, int, int) override { return 1; }
    // Leaves the buffer untouched and returns 0, the same result that GetFieldText gives for an
    // unreadable field.
    int __stdcall GetFieldTextEx(int, char*, int, int, int, int) override { return 0; }
    void __stdcall ProviderCall17(int, int, int) override {}
    void __stdcall ProviderCall18(int, int) override {}
    void __stdcall ProviderCall19(int, int, int, int) override {}
    void __stdcall ProviderCall20(int, int, int, int) override {}
    int __stdcall ProviderCall21(int, int, int, int) override { return 1; }
    int __stdcall ProviderCall22(int, int, int, int) override { return 1; }
    int __stdcall ProviderCall23(int, int, int, int, int) override { return 1; }
    int __stdcall ProviderCall24(int, int, int, int) override { return 0; }
};

// Lets a test change font sizes field by field and choose the page number item. The remaining
// calls return constants or do nothing.
class FakeController : public ComObject<IRWController> {
public:
    std::map<int, int> fontSizes;
    PageNumberItem pageNumber{};

    int __stdcall GetPageInfo(PageInfo* info) override {
        // Only this member is written. Whatever else the caller put into the structure stays as it
        // was.
        info->pageNumber = pageNumber;
        return 1;
    }
    // Returns 1 only when the field has an entry and its size was replaced. Asking with contains
    // first keeps the lookup from adding a size of 0 for other fields.
    int __stdcall AdjustItem(int field, ItemAttributes* attributes) override {
        if (fontSizes.contains(field)) attributes->fontSize = fontSizes[field];
        return fontSizes.contains(field);
    }

    int __stdcall RWControllerCall3() override { return 1; }
    void __stdcall RWControllerCall5() override {}
    int __stdcall RWControllerCall6(int, int) override { return 1; }
    void __stdcall RWControllerCall7(int, int) override {}
    int __stdcall RWControllerCall8(int) override { return 0; }
    int __stdcall RWControllerCall9(int, int) override { return 0; }
    int __stdcall RWControllerCall10(int, int, int) override { return 0; }
    void __stdcall RWControllerCall11(int, int*, int) override {}
    void __stdcall RWControllerCall12(int, int, int) override {}
    void __stdcall RWControllerCall13(int) override {}
    void __stdcall RWControllerCall14(int) override {}
    int __stdcall RWControllerCall15(int, int, int) override { return 0; }
    int __stdcall RWControllerCall16(int) override { return 0; }
    int __stdcall RWControllerCall17(int, int) override { return 0; }
    void __stdcall RWControllerCall18(int) override {}
    void __stdcall RWControllerCall19(int) override {}
};

// Counts the progress updates, so that a test can cancel at an exact point of the output, and
// notes which notices were asked for instead of showing them.
class FakeProgress : public ComObject<ICancelDialogManager> {
public:
    int cancelAtUpdate = 0;  // counted from 1; 0 is never
    // Notices are appended without a separator, so a second one follows directly on the first and
    // a repeated notice shows up as repeated text.
    std::string shown;

    int __stdcall BeginPrintProgress(int) override { return 1; }
    int __stdcall BeginPreviewProgress(int) override { return 1; }
    // With cancelAtUpdate at 2, this is 0 after the first update and 1 from the second on. It
    // stays 1 afterwards, because the count never goes down.
    int __stdcall IsCancelled() override { return cancelAtUpdate != 0 && updates_ >= cancelAtUpdate; }
    // Both questions get the same answer, so it makes no difference which of them the engine asks.
    int __stdcall IsCancelRequested() override { return IsCancelled(); }
    ABORTPROC __stdcall GetAbortProc() override { return nullptr; }
    void __stdcall UpdateProgress(int, int, int, int) override { ++updates_; }
    HWND __stdcall GetDialogWindow() override { return nullptr; }
    void __stdcall ShowNothingToPrint() override { shown += "nothing to print"; }
    void __stdcall ShowPrintError() override { shown += "print error"; }
    void __stdcall ShowNothingOnPage() override { shown += "nothing on page"; }
    void __stdcall EnsurePreviewDialog() override {}
    void __stdcall EndProgress() override {}
    void __stdcall ConfirmCancel() override {}
    const char* __stdcall GetDocumentName() override { return "届出書"; }

private:
    // Never reset, not even by the Begin calls, so one object used for two runs goes on counting
    // from the first. Use a new object where the count must start at 0.
    int updates_ = 0;
};

// A printer list with a single current printer. The pointers it hands out lead into this object,
// so they hold only while it lives and name is not changed.
struct FakePrinters : IPrinterList {
    std::string name = kPdfPrinterName;
    // The members not named here are zero, dmFields among them, so the structure marks no setting
    // as given.
    DEVMODEA device{.dmSize = sizeof(DEVMODEA)};

    const char* __stdcall CurrentDevice() override { return name.c_str(); }
    const char* __stdcall CurrentDriver() override { return name.c_str(); }
    const char* __stdcall CurrentPort() override { return ""; }
    const DEVMODEA* __stdcall CurrentDeviceSettings() override { return &device; }
};

// Keeps reports in the order in which they arrive and answers the question for a PDF file from
// pdfFile without asking anyone.
class FakeMonitor : public ComObject<IMonitor> {
public:
    std::string pdfFile;
    std::vector<std::vector<std::string>> reports;

    void Report(const std::vector<std::string>& fields) override { reports.push_back(fields); }
    std::string ChoosePdfFile() override { return pdfFile; }
};

// Form 10_3, with every field filled as the add-in would fill it.
inline std::map<int, std::string> SampleValues() {
    // The ranges filled below do not overlap, so no value replaces an earlier one and their order
    // does not matter.
    std::map<int, std::string> values;
    // Gives consecutive field numbers to the texts, counting up its own copy of the first number.
    // So 2018 with "03", "1234" and "5678" fills 2018, 2019 and 2020.
    const auto fill = [&values](int field, std::initializer_list<const char*> texts) {
        for (const char* text : texts) values[field++] = text;
    };
    // Seven texts fill 2010 to 2016. Numbers are padded with a blank on the left, as in " 4".
    fill(2010, {"30", " 4", "16", "神田", "ﾄｳｷｮｳﾄ ﾁﾖﾀﾞｸ ｶﾝﾀﾞﾆｼｷﾁｮｳ", "101", "0054"});
    fill(2223,
         {"東京都千代田区神田錦町三丁目３番地", "表町ビル８階", "親会社の設立に伴う届出", "連絡先は経理部"});
    fill(2018, {"03", "1234", "5678"});
    // The empty text holds the place of 2032. Without it the representative's name would move from
    // 2033 to 2032, and the three parts of the telephone number with it.
    fill(2030,
         {"ｶﾌﾞｼｷｶﾞｲｼｬ ｱｵﾊﾞｼｮｳｼﾞ", "株式会社青葉商事", "", "代表取締役　青葉　太郎", "03", "2345", "6789"});
    // The amount in 2139 is padded on the left, and the empty text keeps 2140 in place, so the
    // second date starts at 2141.
    fill(2136, {"30", " 4", " 2", "               800", "", "30", " 4", " 1"});
    fill(2058, {" 4", " 1", " 3", "31", "", "事務機器の卸売"});
    fill(2152, {"大阪府大阪市北区梅田一丁目１番", "梅田センタービル", "青葉ホールディングス株式会社"});
    fill(2158, {"大阪府大阪市北区梅田二丁目２番", "西梅田タワー", "青葉物産株式会社"});
    // Two dates fill 2043 to 2048. The amounts after them, 2049 and 2050, are right-aligned with
    // blanks to the same width.
    fill(2043, {"28", " 4", " 1", "29", " 3", "31", "             1,000", "       812,345,678"});
    fill(2390, {"  80.0"});
    fill(2072, {"税理士　山川　花子", "06", "3456", "7890"});
    // Thirteen one-digit texts, for 2601 to 2613.
    fill(2601, {"8", "7", "0", "0", "1", "1", "0", "0", "0", "5", "9", "0", "1"});
    return values;
}

// The plain format of form 10_3 as its template row gives it.
inline PrintSettings SampleSettings() {
    // Designated initializers have to follow the order in which the members are declared. Members
    // left out take their default values, so a member added to PrintSettings does not break this,
    // but a reordered one does.
    return {.definitionName = "Todokede10_3",
            .layout = {.formatKey = "届出書",
                       .bundleName = "Todokede",
                       .pageFrom = 1,
                       .pageTo = 1,
                       .firstPageNumber = 1,
                       .reportTitle = "届出書",
                       .scalePercent = 100,
                       .offersPageNumbers = 1,
                       .offersDate = 1,
                       .offersTitle = 1,
                       .offersScale = 1,
                       .formWidth = 1800,
                       .orientation = DMORIENT_PORTRAIT,
                       .paperCode = DMPAPER_A4,
                       .copies = 1,
                       .allPages = 1},
            .margins = {.marginMode = MarginMode::Centered, .horizontalMargin = 15, .verticalMargin = 12}};
}

inline std::string PrintFolder() { return ToAnsi(HostDataPath(L"print")); }
