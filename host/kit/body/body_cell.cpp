#include "host/kit/body/body_cell.h"

#include <algorithm>

#include "base/bstr.h"
#include "base/guard.h"
#include "host/kit/controls/standard_control.h"

namespace kit {
namespace {

constexpr int kBlankGlyph = 12;
constexpr wchar_t kTick[] = L"レ";

}  // namespace

BodyCell::BodyCell(const layout::NamedCell& definition, HWND window)
    : name_(definition.name),
      kind_(definition.kind),
      fixedText_(ToWide(definition.text, CP_UTF8)),
      window_(window),
      shown_{.text = fixedText_} {}

void BodyCell::Load(ControlSite& site) {
    stale = false;
    if (kind_ == layout::CellKind::Button) return;
    FormatRecorder recorder(Kind());
    Variant value;
    bound_ = site.LoadValue(name_, /*wantPosition=*/false, &value, &recorder);
    format_ = recorder.Format();
    ticked_ = GetRole() == Role::Mark && ShowsTick(value);
    if (format_.markup) {
        shown_ = ParseMarkup(ShowValue(value, format_));
    } else if (GetRole() == Role::Mark) {
        shown_ = {.text = ticked_ ? kTick : L""};
    } else {
        shown_ = {.text = bound_ ? ShowValue(value, format_) : fixedText_};
    }
}

// Unless the add-in has turned it into a glyph, the value is the index of an option.
bool BodyCell::ShowsTick(const Variant& value) const {
    const int number = value.ToInt();
    if (format_.type == CellValueType::Mark) return !value.IsEmpty() && number != kBlankGlyph;
    return number >= 0 && number < std::ssize(glyphs_) ? glyphs_[number] != kBlankGlyph : number != 0;
}

void BodyCell::LoadSelection(ControlSite& site) {
    selection_ = kNoEntry;
    // The position of an empty item is given as 0, like that of the first entry.
    if (shown_.text.empty()) return;
    FormatRecorder recorder(Kind());
    Variant position;
    if (site.LoadValue(name_, /*wantPosition=*/true, &position, &recorder)) SetCurSel(position.ToInt());
}

BodyCell::Role BodyCell::GetRole() const {
    if (kind_ == layout::CellKind::Button) return Role::Button;
    if (!bound_ || format_.markup) return Role::Label;
    if (kind_ == layout::CellKind::Mark) return Role::Mark;
    return format_.list ? Role::List : Role::Edit;
}

bool BodyCell::CanTakeFocus() const {
    return active && GetRole() != Role::Label && format_.enabled && !format_.greyed;
}

ControlKind BodyCell::Kind() const {
    return kind_ == layout::CellKind::Mark ? ControlKind::MarkCell : ControlKind::Cell;
}

void* BodyCell::FindInterface(const IID& iid) {
    if (iid == INPKitComboBox::kIid && GetRole() != Role::List) return nullptr;
    if (iid == INPKitListCell::kIid && kind_ != layout::CellKind::Mark) return nullptr;
    return CountedObject::FindInterface(iid);
}

HRESULT BodyCell::GetName(BSTR* name) { return AnswerText(name, name_); }
HRESULT BodyCell::GetKind(ControlKind* kind) { return Answer(kind, Kind()); }
HRESULT BodyCell::GetHWND(HWND* window) { return Answer(window, window_); }

HRESULT BodyCell::GetCurrentValue(VARIANT* value) {
    return GuardResult([&] {
        const auto pending = pendingValue ? pendingValue() : std::nullopt;
        return pending ? pending->CopyTo(value) : S_FALSE;
    });
}

HRESULT BodyCell::GetCount(int* count) { return Answer<int>(count, entries_.size()); }
HRESULT BodyCell::GetCurSel(int* position) { return Answer(position, selection_); }

HRESULT BodyCell::SetCurSel(int position) {
    if (position != kNoEntry && !HasEntry(position)) return E_INVALIDARG;
    selection_ = position;
    return S_OK;
}

HRESULT BodyCell::GetItemData(int position, int* data) {
    return HasEntry(position) ? Answer(data, entries_[position].code) : E_INVALIDARG;
}

HRESULT BodyCell::SetItemData(int position, int data) {
    return HasEntry(position) ? Answer(&entries_[position].code, data) : E_INVALIDARG;
}

HRESULT BodyCell::GetItemText(int position, BSTR* text) {
    return HasEntry(position) ? AnswerText(text, entries_[position].text) : E_INVALIDARG;
}

HRESULT BodyCell::AddItem(BSTR text, int* position) {
    return GuardResult([&] {
        if (position) *position = entries_.size();
        entries_.push_back({ToAnsi(text), 0});
        return S_OK;
    });
}

HRESULT BodyCell::Clear() {
    entries_.clear();
    selection_ = kNoEntry;
    return S_OK;
}

HRESULT BodyCell::SetText(BSTR text) {
    return GuardResult([&] {
        return SetCurSel(std::ranges::find(entries_, ToAnsi(text), &IKitDriver::Entry::text) -
                         entries_.begin());
    });
}

HRESULT BodyCell::SetOptionCount(int count) {
    if (count < 0) return E_INVALIDARG;
    return GuardResult([&] {
        glyphs_.assign(count, kBlankGlyph);
        return S_OK;
    });
}

HRESULT BodyCell::SetOption(int index, int glyph) {
    return index >= 0 && index < std::ssize(glyphs_) ? Answer(&glyphs_[index], glyph) : E_INVALIDARG;
}

}  // namespace kit
