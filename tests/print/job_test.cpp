#include <functional>

#include "print/job/korvash_print.h"
#include "suite/company_services.h"
#include "tests/print/fake_handler.h"
#include "tests/print/print_run.h"
#include "uikit/window/np_kit_window.h"

namespace {

using testing::ElementsAre;

constexpr int kPrintCode = 361;

// Prints by running the test's steps. The progress window is the real engine's.
class ScriptedEngine : public ComObject<IPrintEngine> {
public:
    int __stdcall Prepare(const PrintSettings*, IPrinterList*, IProvider*, IRWController*,
                          ICancelDialogManager* progress, const char*) override {
        progress_ = progress;
        return 1;
    }
    int __stdcall Print(HWND) override { return steps(*progress_); }
    HMODULE __stdcall GetResourceModule() override { return nullptr; }
    NPKitWindow* __stdcall CreateProgressWindow(ICancelDialogManager* progress, int forPreview) override {
        return real_->CreateProgressWindow(progress, forPreview);
    }

    std::function<bool(ICancelDialogManager&)> steps = [](auto&) { return true; };

private:
    ComPtr<IPrintEngine> real_ = CreatePrintEngine();
    ICancelDialogManager* progress_ = nullptr;
};

class UsageLog : public ComObject<IUsageLog> {
public:
    int __stdcall LogScreen(int) override { return 1; }
    int __stdcall LogPrint(const char* category, const char* code) override {
        records.push_back(std::string(category) + " " + code);
        return 1;
    }

    std::vector<std::string> records;
};

class Job : public CKorvashPrint {
public:
    explicit Job(PrintInfoManager& manager) : CKorvashPrint(/*owner=*/nullptr, /*host=*/nullptr, manager) {}

    ComPtr<FakeHandler> handler = MakeCom<FakeHandler>();

protected:
    ComPtr<IPrintHandler> CreateHandler() override { return handler; }
    void SetupHandler(IPrintHandler&) override {}
};

class PrintJob : public PrintRun {
protected:
    void SetUp() override {
        ASSERT_TRUE(Begin());
        engineClass_.emplace(kPrintEngineClass, engine_.Get());
    }

    bool Print(int printCode = kPrintCode) {
        const long locks = ModuleLockCount();
        const ScopeExit check(
            [locks] { EXPECT_EQ(ModuleLockCount(), locks) << "the job left something behind"; });
        Job job(*manager_);
        return job.PreparePrint() && job.PrintAndLogUsage(printCode);
    }

    ComPtr<ScriptedEngine> engine_ = MakeCom<ScriptedEngine>();
    ComPtr<UsageLog> log_ = MakeCom<UsageLog>();
    StandIn logClass_{kUsageLogClass, log_.Get()};
    std::optional<StandIn> engineClass_;
};

TEST_F(PrintJob, RecordsEachPrintoutWithItsPaper) {
    for (const int format : {Plain, Government, Preprinted}) {
        manager_->SelectFormat(format);
        EXPECT_TRUE(Print());
    }
    EXPECT_TRUE(Print(/*printCode=*/0));
    EXPECT_THAT(log_->records, ElementsAre("Print 36101", "Print 36102", "Print 36104"));
}

TEST_F(PrintJob, APreviewOrAFormThatDoesNotOpenPrintsNothing) {
    Job preview(*manager_);
    ASSERT_TRUE(preview.PreparePreview());
    EXPECT_TRUE(preview.GetProvider()->IsReady());
    EXPECT_FALSE(preview.PrintAndLogUsage(kPrintCode));

    Job unopened(*manager_);
    unopened.handler->opens = false;
    EXPECT_FALSE(unopened.PreparePrint());
    EXPECT_FALSE(unopened.PrintAndLogUsage(kPrintCode));
    EXPECT_THAT(log_->records, ElementsAre());
}

TEST_F(PrintJob, AConfirmedCancelStopsTheRunAtTheNextUpdate) {
    HWND window = nullptr;
    engine_->steps = [&](ICancelDialogManager& progress) {
        progress.BeginPrintProgress(0);
        window = progress.GetDialogWindow();
        EXPECT_TRUE(IsWindow(window));
        const auto goesOn = [&progress] { return progress.GetAbortProc()(nullptr, 0) != FALSE; };

        progress.ConfirmCancel();
        EXPECT_FALSE(progress.IsCancelled());
        boxes_.answer = IDYES;
        progress.ConfirmCancel();
        EXPECT_TRUE(progress.IsCancelled());
        EXPECT_TRUE(goesOn());
        progress.UpdateProgress(0, 0, /*page=*/1, /*cancelEnabled=*/1);
        return goesOn();
    };
    EXPECT_FALSE(Print());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_THAT(log_->records, ElementsAre());
}

TEST_F(PrintJob, ARunGoesOnWhenAReleaseHasTakenItsWindow) {
    engine_->steps = [](ICancelDialogManager& progress) {
        progress.BeginPrintProgress(0);
        const HWND window = progress.GetDialogWindow();
        EXPECT_TRUE(IsWindow(window));
        progress.AddRef();
        progress.Release();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(progress.GetDialogWindow(), nullptr);
        progress.UpdateProgress(0, 0, /*page=*/1, /*cancelEnabled=*/1);
        return progress.GetAbortProc()(nullptr, 0) != FALSE;
    };
    EXPECT_TRUE(Print());
}

}  // namespace
