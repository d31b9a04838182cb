// The questions about the corporate or personal number that come before a print or a preview.
#pragma once

#include <functional>

#include "family/book/zeimu_book.h"
#include "util/system/message_box.h"

enum class NumberCheckMode : int { ByFiler = 0, Personal = 1, Corporate = 2 };

// Whether the check in this mode is of the personal number, for a filer that is or is not a corporation.
constexpr bool ChecksPersonalNumber(NumberCheckMode mode, bool corporation) {
    return mode == NumberCheckMode::Personal || (mode == NumberCheckMode::ByFiler && !corporation);
}

enum class NumberCheckResult : int { Declined = 0, GoOn = 1, NumberLeftWrong = 2 };

// Shows a string of the common resource library and answers the button.
using AskUser = std::function<int(int messageId, MessageKind kind)>;

NumberCheckResult CheckCorporateNumber(ITodokedeValidateHojinBangoBook& book, const AskUser& ask);

// The Book is null for a form that has no corporate number.
NumberCheckResult CheckPersonalNumber(ITodokedeValidateHojinBangoBook* book, int edition, bool registered,
                                      const AskUser& ask);
