// Message boxes by kind, which decides their buttons and icon. The answer is the button: IDOK, IDYES ...
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/win32.h"

enum class MessageKind : int {
    Information = 0,
    Warning = 1,
    Error = 2,
    Notice = 3,
    OkCancel = 4,
    YesNo = 5,
    YesNoDefaultNo = 6,
    YesNoCancel = 7,
    YesNoCancelDefaultNo = 8,
    AbortRetryIgnore = 9,
    RetryCancel = 10,
    YesNoHelp = 11,
    YesNoHelpDefaultNo = 12,
};

struct MessageKindStyle {
    MessageKind kind;
    UINT buttons;
    UINT icon;
};

std::optional<MessageKindStyle> FindMessageKindStyle(MessageKind kind);

// A null owner is the thread's active window; a null caption is the system's. A Yes/No question that is
// closed answers No.
int DisplayMessageBox(HWND owner, const char* caption, const char* text, UINT buttons, UINT icon);

// What a message box shows of a text, in bytes.
inline constexpr std::size_t kLongestMessage = 1023;

// Shows at most kLongestMessage bytes of the text as it stands. An unknown kind shows nothing and answers 0.
int ShowMessageBox(MessageKind kind, const char* caption, std::string_view text);
[[gnu::format(gnu_printf, 3, 4)]] int FormatMessageBox(MessageKind kind, const char* caption,
                                                       const char* pattern, ...);
