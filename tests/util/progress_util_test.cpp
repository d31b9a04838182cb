#include "util/progress_util.h"

#include <gmock/gmock.h>

#include "tests/support/stand_in.h"

namespace {

struct RecordingProgress : ComObject<INPProgress> {
    int __stdcall Attach(INPFAddInHost*) override { return 1; }
    void __stdcall SetTitle(BSTR) override {}
    void __stdcall SetOption(int) override {}
    void __stdcall SetStyle(int) override {}
    int __stdcall Open() override { return 1; }
    void __stdcall Close() override {}
    HWND __stdcall GetWindow() override { return nullptr; }
    void __stdcall SetRange(int newRange) override { range = newRange; }
    void __stdcall SetPosition(int position) override { positions.push_back(position); }
    int __stdcall Run(ProgressWork work, void* context, int) override { return work(context); }
    int __stdcall IsCancelled() override { return 1; }

    int range = 0;
    std::vector<int> positions;
};

TEST(Progress, MovesTheBarEveryPerCentOrWhenForced) {
    const auto dialog = MakeCom<RecordingProgress>();
    const StandIn services(kCommonServicesClass, dialog.Get());
    {
        CProgressUtil progress;
        progress.Create();
        progress.SetStepCount(1000);
        progress.SetStepCount(0);
        for (int step = 0; step < 24; ++step) progress.Step(/*force=*/false);
        progress.Step(/*force=*/true);
        progress.EndRange();
        progress.EndRange();
        EXPECT_TRUE(progress.IsCancelled());
    }
    EXPECT_EQ(dialog->range, 10000);
    EXPECT_THAT(dialog->positions, testing::ElementsAre(100, 200, 250, 0, 10000));
}

TEST(Progress, CountsWithoutADialog) {
    const StandIn services(kCommonServicesClass, nullptr);
    CProgressUtil progress;
    EXPECT_TRUE(progress.Create());
    progress.Step(/*force=*/true);
    EXPECT_EQ(progress.Update(/*force=*/false), 1);
    EXPECT_FALSE(progress.IsCancelled());
    EXPECT_FALSE(progress.HasWindow());
}

}  // namespace
