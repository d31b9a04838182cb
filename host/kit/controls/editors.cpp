/*
 * Runs the one-line editors on the Windows EDIT class. Each change that the window reports is
 * compared with text_, the last accepted text, and either replaces it or is undone from it. Value
 * reads text_ afresh whenever it is asked, while modified_ marks typing that has not gone to the
 * site yet. Tab, Enter, loss of focus and EndEdit lead to Store, which hands the value over and
 * clears the mark. Text set by code goes through Show, which also clears it and raises no event.
 */
#include "host/kit/controls/editors.h"

#include <imm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/common/host_files.h"
#include "suite/commands.h"
#include "util/date.h"
#include "util/text/format.h"

namespace kit {
namespace {

// An empty text passes, so an editor can be emptied.
bool MadeOf(const std::wstring& text, const wchar_t* characters) {
    return text.find_first_not_of(characters) == std::wstring::npos;
}

}  // namespace

Editor::Shape Editor::ShapeFor(DWORD /*resourceStyle*/) const {
    return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
}

HRESULT Editor::GetCurrentValue(VARIANT* value) {
    return GuardResult([&] {
        const Variant held = Value();
        // An unreadable text answers S_FALSE and leaves the caller's VARIANT untouched.
        return held.IsEmpty() ? S_FALSE : held.CopyTo(value);
    });
}

HRESULT Editor::Show(std::wstring text) {
    // text_ must be set before the window's text: the edit control sends EN_CHANGE while the text
    // is being set, and OnCommand ignores it only because both are already equal.
    text_ = std::move(text);
    modified_ = false;
    const HRESULT shown = ShowText(text_.c_str());
    // A new text puts the caret before it. One that comes while the editor has the focus is selected as on
    // arrival, so that what is typed next takes its place.
    if (GetFocus() == Window()) Send(EM_SETSEL, 0, -1);
    return shown;
}

void Editor::Type(std::wstring text) {
    Show(std::move(text));
    Send(EM_SETSEL, 0, -1);
    // Has to follow Show, which clears modified_; the other way round the new text would never be
    // stored.
    OnEdited();
}

void Editor::OnEdited() {
    modified_ = true;
    Raise(Event::TextChanged);
}

void Editor::OnCommand(int code) {
    if (code != EN_CHANGE) return;
    std::wstring typed = WindowText(Window());
    if (typed == text_) return;
    if (Accepts(typed)) {
        text_ = std::move(typed);
        OnEdited();
        return;
    }
    // Keeps the caret at the same distance from the end. If an x typed into 123 after the 1 is
    // refused, the window holds 1x23 with the caret at 2, two characters lie behind it, and the
    // caret returns to 3 - 2 = 1.
    const int behindCaret = typed.size() - HIWORD(Send(EM_GETSEL));
    const int caret = std::max(static_cast<int>(text_.size()) - behindCaret, 0);
    ShowText(text_.c_str());
    Send(EM_SETSEL, caret, caret);
    MessageBeep(MB_ICONWARNING);
}

bool Editor::Store(int key) {
    // The mark is cleared before the site is called, so a Store entered again during that call,
    // for instance by a loss of focus, does nothing.
    if (!Window() || !std::exchange(modified_, false)) return true;
    Variant value = Value();
    return Site().StoreValue(Name(), &value, /*next=*/{}, key);
}

// The key counts as used only when the site refuses the value; otherwise it goes on to its usual
// effect.
bool Editor::HandleKey(int key, bool /*shift*/) { return (key == VK_TAB || key == VK_RETURN) && !Store(key); }

LRESULT Editor::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = StandardControl::OnMessage(message, wParam, lParam);
    if (message == WM_KILLFOCUS) {
        EndEdit();
        Raise(Event::FocusLost);
    }
    return result;
}

HRESULT TextEdit::SetText(BSTR text) {
    return GuardResult([&] { return Show(text ? text : L""); });
}

bool TextEdit::Accepts(const std::wstring& text) const {
    // The limit counts bytes of the converted text, not characters, and a limit of 0 or less means
    // none. A text that cannot be converted exactly is refused at any length.
    const auto bytes = ToJapaneseExactly(text);
    return bytes && (maxBytes_ <= 0 || std::ssize(*bytes) <= maxBytes_);
}

NumberEdit::Shape NumberEdit::ShapeFor(DWORD resourceStyle) const {
    Shape shape = Editor::ShapeFor(resourceStyle);
    shape.style |= resourceStyle & ES_CENTER ? ES_CENTER : ES_RIGHT;
    return shape;
}

// Without an input method, digits reach the editor directly instead of through a composition.
void NumberEdit::OnCreated(const ControlTemplate& /*layout*/) { ImmAssociateContext(Window(), nullptr); }

// Must let through the stages of typing, such as an empty text or a lone minus, which Value then
// treats as no number. A second point falls into the fraction and fails the digit test there.
bool NumberEdit::Accepts(const std::wstring& text) const {
    std::wstring bare = text;
    if (grouped_) std::erase(bare, L',');
    if (minimum_ < 0 && bare.starts_with(L'-')) bare.erase(0, 1);
    const std::size_t point = decimals_ > 0 ? bare.find(L'.') : std::wstring::npos;
    const std::wstring whole = bare.substr(0, point);
    const std::wstring fraction = point == std::wstring::npos ? L"" : bare.substr(point + 1);
    // Taking the point out on the way to another number lengthens the whole part for a moment.
    const bool shortened = text.size() < Text().size();
    // With 9 digits and 2 decimals, removing the point from 123456789.12 leaves 11 digits, which
    // pass only because the text became shorter.
    return MadeOf(whole + fraction, L"0123456789") &&
           (shortened || (std::ssize(whole) <= digits_ && std::ssize(fraction) <= decimals_));
}

Variant NumberEdit::Value() const {
    std::string text = ToAnsi(Text());
    std::erase(text, ',');
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A character that strtod leaves over, as in a lone minus, makes the whole text unreadable.
    return text.empty() || *end ? Variant() : Variant(value);
}

std::wstring NumberEdit::Written(double value) const {
    std::string text = Format("%.*f", decimals_, value);
    const int firstDigit = text.starts_with('-');
    const int point = std::min(text.find('.'), text.size());
    // For -123456.70 the point is at 7: a comma goes in at 4, giving -123,456.70, and the next
    // place, 1, is not beyond firstDigit, so none follows the minus.
    for (int at = point - 3; grouped_ && at > firstDigit; at -= 3) text.insert(at, ",");
    return ToWide(text);
}

HRESULT NumberEdit::GetValue(double* value) {
    return GuardResult([&] {
        const Variant held = Value();
        return held.IsEmpty() ? E_FAIL : Answer(value, held.ToDouble());
    });
}

HRESULT NumberEdit::SetValue(double value) {
    return GuardResult([&] {
        given_ = value;
        givenText_ = Written(value);
        return Show(givenText_);
    });
}

// Writes the full given value again in the new format, but only while the text is still the one
// SetValue wrote, so typing is not overwritten. 1.25 shown without decimals as 1 becomes 1.25 once
// two are allowed.
HRESULT NumberEdit::Rewrite() { return given_ && Text() == givenText_ ? SetValue(*given_) : S_OK; }

HRESULT NumberEdit::SetRange(double minimum, double maximum) {
    minimum_ = minimum;
    // std::clamp in HandleKey needs bounds in order. Typed numbers are not held to them; a minimum
    // below 0 merely permits the minus.
    maximum_ = std::max(minimum, maximum);
    return S_OK;
}

HRESULT NumberEdit::SetSteps(double smallStep, double largeStep) {
    smallStep_ = smallStep;
    largeStep_ = largeStep;
    return S_OK;
}

HRESULT NumberEdit::SetDecimals(int decimals) {
    decimals_ = std::clamp(decimals, 0, DBL_DIG);
    return Rewrite();
}

HRESULT NumberEdit::SetDisplayOption(int option) {
    grouped_ = option != 0;
    return Rewrite();
}

bool NumberEdit::HandleKey(int key, bool shift) {
    double step = 0;
    switch (key) {
        case VK_UP: step = smallStep_; break;
        case VK_DOWN: step = -smallStep_; break;
        case VK_PRIOR: step = largeStep_; break;
        case VK_NEXT: step = -largeStep_; break;
        default: return Editor::HandleKey(key, shift);
    }
    // With a maximum of 100, a step of 10 from 95 stops at 100. Type marks the result as edited,
    // so it is stored like typed text.
    Type(Written(std::clamp(Value().ToDouble() + step, minimum_, maximum_)));
    return true;
}

void DateEdit::OnCreated(const ControlTemplate& /*layout*/) { ImmAssociateContext(Window(), nullptr); }

bool DateEdit::Accepts(const std::wstring& text) const {
    return MadeOf(text, L"0123456789/") && text.size() <= std::size("2017/04/01");
}

Variant DateEdit::Value() const {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    // The fourth conversion catches anything after the day: exactly 3 means a complete date with
    // nothing behind it. Months and days of one digit are read too.
    if (std::sscanf(ToAnsi(Text()).c_str(), "%4d/%2d/%2d%c", &year, &month, &day, &rest) != 3) return {};
    const CDate date(year, month, day);
    const bool exists =
        date.Year() == year && date.Month() == month && date.Day() == day && !date.IsInvalid();
    return exists ? Variant(date.Serial()) : Variant();
}

HRESULT DateEdit::GetValue(int* serial) {
    return GuardResult([&] {
        const Variant held = Value();
        return held.IsEmpty() ? E_FAIL : Answer(serial, held.ToInt());
    });
}

HRESULT DateEdit::SetValue(int serial) {
    return GuardResult([&] {
        const CDate date(serial);
        return Show(serial ? ToWide(Format("%04d/%02d/%02d", date.Year(), date.Month(), date.Day())) : L"");
    });
}

}  // namespace kit
