#include <gtest/gtest.h>

#include "base/com_ptr.h"
#include "suite/common_services.h"

namespace {

int __stdcall AnswerSeven(void*) { return 7; }

TEST(Progress, ASecondObjectReportsToTheOpenDialogAndSeesItsCancelButton) {
    const auto opener = CreateComObject<INPProgress>(kCommonServicesClass);
    const auto reporter = CreateComObject<INPProgress>(kCommonServicesClass);
    EXPECT_FALSE(reporter->GetWindow());
    opener->SetOption(1);
    ASSERT_TRUE(opener->Open());
    const HWND window = reporter->GetWindow();

    EXPECT_EQ(reporter->Run(AnswerSeven, nullptr, 0), 7);
    EXPECT_FALSE(reporter->IsCancelled());
    PostMessageA(GetDlgItem(window, IDCANCEL), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(GetDlgItem(window, IDCANCEL), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(reporter->IsCancelled());

    opener->Close();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(reporter->IsCancelled());
}

}  // namespace
