/*
 * Switches the input method when a control gains the focus and can undo that when it loses it.
 * Gaining the focus saves the current status, applies the mode and may then detach the window's
 * input context; losing it reattaches the context before restoring the status.
 */
#include "uikit/native/ime_state.h"

#include "base/handles.h"

namespace {

DWORD ConversionFor(ImeMode mode, DWORD conversion) {
    // Only these three bits are replaced; others, such as Roman input, survive.
    conversion &= ~(IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE);
    switch (mode) {
        case ImeMode::Katakana:
            return conversion | IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE;
        case ImeMode::FullAlphanumeric: return conversion | IME_CMODE_FULLSHAPE;
        case ImeMode::HalfKatakana: return conversion | IME_CMODE_NATIVE | IME_CMODE_KATAKANA;
        case ImeMode::HalfAlphanumeric: return conversion;
        // The caller filters out Keep, Closed and Disabled, so this serves Hiragana.
        default: return conversion | IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
    }
}

template <class Action>
void WithContext(HWND window, Action action) {
    const HIMC context = ImmGetContext(window);
    if (!context) return;
    action(context);
    ImmReleaseContext(window, context);
}

}  // namespace

void ImeState::OnSetFocus(HWND window) {
    if (controlled && applyOnFocus) {
        WithContext(window, [this](HIMC context) {
            // Saved before anything changes, and for Keep as well.
            Status& status = saved_.emplace(Status{.open = ImmGetOpenStatus(context) != FALSE});
            ImmGetConversionStatus(context, &status.conversion, &status.sentence);
            if (mode == ImeMode::Keep) return;
            const bool open = mode != ImeMode::Closed && mode != ImeMode::Disabled;
            if (open)
                ImmSetConversionStatus(context, ConversionFor(mode, status.conversion), status.sentence);
            ImmSetOpenStatus(context, open);
        });
    }
    // Must come last: once detached, the window has no context through which to read or set the
    // status.
    if (!controlled || (applyOnFocus && mode == ImeMode::Disabled))
        detached_ = ImmAssociateContext(window, HIMC{});
}

void ImeState::OnKillFocus(HWND window) {
    // Emptying the member keeps a second loss of focus from attaching the context again.
    if (detached_) ImmAssociateContext(window, std::exchange(detached_, HIMC{}));
    if (!controlled || !restoreOnLeave || !saved_) return;
    WithContext(window, [this](HIMC context) {
        ImmSetConversionStatus(context, saved_->conversion, saved_->sentence);
        ImmSetOpenStatus(context, saved_->open);
    });
}
