#include "util/system/message_box.h"

#include <algorithm>

#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

constexpr MessageKindStyle kStyles[] = {
    {MessageKind::Information, MB_OK, MB_ICONINFORMATION},
    {MessageKind::Warning, MB_OK, MB_ICONWARNING},
    {MessageKind::Error, MB_OK, MB_ICONERROR},
    {MessageKind::Notice, MB_OK, MB_ICONINFORMATION},
    {MessageKind::OkCancel, MB_OKCANCEL, MB_ICONWARNING},
    {MessageKind::YesNo, MB_YESNO, MB_ICONWARNING},
    {MessageKind::YesNoDefaultNo, MB_YESNO | MB_DEFBUTTON2, MB_ICONWARNING},
    {MessageKind::YesNoCancel, MB_YESNOCANCEL, MB_ICONWARNING},
    {MessageKind::YesNoCancelDefaultNo, MB_YESNOCANCEL | MB_DEFBUTTON2, MB_ICONWARNING},
    {MessageKind::AbortRetryIgnore, MB_ABORTRETRYIGNORE, MB_ICONERROR},
    {MessageKind::RetryCancel, MB_RETRYCANCEL, MB_ICONERROR},
    {MessageKind::YesNoHelp, MB_YESNO | MB_HELP, MB_ICONWARNING},
    {MessageKind::YesNoHelpDefaultNo, MB_YESNO | MB_DEFBUTTON2 | MB_HELP, MB_ICONWARNING},
};

}  // namespace

std::optional<MessageKindStyle> FindMessageKindStyle(MessageKind kind) {
    const auto style = std::ranges::find(kStyles, kind, &MessageKindStyle::kind);
    if (style == std::end(kStyles)) return std::nullopt;
    return *style;
}

int DisplayMessageBox(HWND owner, const char* caption, const char* text, UINT buttons, UINT icon) {
    const int button = MessageBoxA(owner ? owner : GetActiveWindow(), text ? text : "No Message", caption,
                                   buttons | icon | MB_SETFOREGROUND);
    // A question of Yes and No has no Cancel, yet Escape and its close box end it so. Whoever closes it has
    // agreed to nothing: the questions that hold back a print stop it, as their default does, and those
    // that would overwrite or erase what was typed leave it.
    return button == IDCANCEL && (buttons & MB_TYPEMASK) == MB_YESNO ? IDNO : button;
}

int ShowMessageBox(MessageKind kind, const char* caption, std::string_view text) {
    const auto style = FindMessageKindStyle(kind);
    if (!style) return 0;
    return DisplayMessageBox(/*owner=*/nullptr, caption, CutMbcs(text, kLongestMessage).c_str(),
                             style->buttons, style->icon);
}

int FormatMessageBox(MessageKind kind, const char* caption, const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string text = FormatList(pattern, arguments);
    va_end(arguments);
    return ShowMessageBox(kind, caption, text);
}
