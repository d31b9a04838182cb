#include "uikit/window/window_create_error.h"

#include "uikit/native/window_utils.h"
#include "util/text/format.h"

namespace {

const char* Reason(WindowCreateError error) {
    switch (error) {
        case WindowCreateError::KitObject: return "NPKitWindowFormオブジェクトの作成に失敗しました。";
        case WindowCreateError::InitializeInner: return "InitializeInnerメソッドに失敗しました。";
        case WindowCreateError::PreInitRect: return "PreInitRectメソッドに失敗しました。";
        case WindowCreateError::Initialize: return "Initializeメソッドに失敗しました。";
        case WindowCreateError::FinalInitRect: return "FinalInitRectメソッドに失敗しました。";
        case WindowCreateError::Window: return "ウインドウの生成に失敗しました。";
    }
    return nullptr;
}

}  // namespace

void ShowWindowCreateError(std::string caption, WindowCreateError error) {
    constexpr int kLongestCaption = 255;
    const HWND active = GetActiveWindow();
    if (caption.empty())
        caption = active ? WindowTextOf(GetTopLevelWindow(active), kLongestCaption) : "名称不明";
    const int code = static_cast<int>(error);
    const char* const reason = Reason(error);
    const std::string text =
        reason ? Format("以下のエラーが発生しました。ウインドウを開くことができません。\n\n %s(%d)", reason,
                        code)
               : Format("致命的なエラーが発生しました。ウインドウを開くことができません。(%d)", code);
    MessageBoxA(active, text.c_str(), caption.c_str(), MB_ICONERROR);
}
