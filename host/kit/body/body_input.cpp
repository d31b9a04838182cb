#include "host/kit/body/body_input.h"

#include "suite/commands.h"
#include "util/system/message_box.h"

namespace kit {

using Role = BodyCell::Role;

BodyInput::BodyInput(ControlSite& site, BodyView& view, HWND window)
    : site_(&site), view_(view), window_(window), editor_(window) {}

void BodyInput::Disconnect() {
    site_ = nullptr;
    editor_.Close();
    SetCurrent(kNoCell);
}

void BodyInput::SetCurrent(int cell) {
    view_.Invalidate(current_);
    if (current_ != kNoCell) view_.Cell(current_).pendingValue = nullptr;
    current_ = cell;
    if (current_ != kNoCell) view_.Cell(current_).pendingValue = [this] { return PendingValue(); };
    view_.Invalidate(current_);
}

std::optional<Variant> BodyInput::PendingValue() {
    if (pendingMark_) return Variant(*pendingMark_);
    const auto typed = editor_.ChangedText();
    if (!typed) return std::nullopt;
    const CellInput input = ReadInput(*typed, view_.Cell(current_).Format());
    return input.refusal.empty() ? std::optional(input.value) : std::nullopt;
}

bool BodyInput::MoveTo(int cell, int key) {
    if (!view_.Grid().IsStop(cell)) return false;
    // A refused entry is left as it is when its own cell is chosen.
    const bool stays = cell == current_ && RefusedEntryWaits();
    if (!stays && (!EndEdit(cell, key) || !view_.Grid().IsStop(cell))) return false;
    Enter(cell);
    return true;
}

// A text stands in the editor where and as the cell shows it, or will show what is typed; a list keeps
// the body's font.
EditorPlace BodyInput::EditorPlaceOf(int cell, const std::wstring* typed) {
    const RECT rect = view_.Grid().RectOf(cell).value_or(RECT{});
    const BodyCell& shown = view_.Cell(cell);
    if (shown.GetRole() != Role::Edit) return {rect, rect, view_.Font()};
    // An amount is shown with its separators.
    std::optional<std::wstring_view> text;
    std::wstring amount;
    if (typed) {
        text = *typed;
        if (shown.Format().type == CellValueType::Number) {
            const CellInput input = ReadInput(*typed, shown.Format());
            if (input.refusal.empty()) text = amount = ShowValue(input.value, shown.Format());
        }
    }
    const TextPainter::Line line = view_.TextLine(cell, text);
    return {rect, line.rect, line.font};
}

// What is typed is shown in the size that the cell will paint it in.
void BodyInput::PlaceEditor() {
    const auto typed = editor_.ChangedText();
    editor_.MoveTo(EditorPlaceOf(current_, typed ? &*typed : nullptr));
}

void BodyInput::Enter(int cell) {
    if (!site_) return;
    const bool arrives = cell != Focused();
    // A refused entry waits in its editor, selected, to be mended.
    const bool waiting = cell == current_ && editor_.ChangedText();
    if (!waiting) refused_.reset();
    SetCurrent(cell);
    focused_ = true;
    BodyCell& entered = view_.Cell(cell);
    {
        // The editor takes the new text before the add-in hears of the move: what it does then must not
        // meet the old cell's text.
        const ScopeExit restore(
            [this, before = std::exchange(handingOver_, true)] { handingOver_ = before; });
        const HWND target = waiting ? editor_.SelectAll() : editor_.Open(entered, EditorPlaceOf(cell));
        if (GetFocus() != target) SetFocus(target);
    }
    if (site_ && arrives) site_->FocusArrived(entered.Name());
    if (!site_ || Focused() != cell) return;
    if (entered.GetRole() == Role::List) {
        entered.LoadSelection(*site_);
        editor_.Show(entered);
    }
    if (const auto rect = view_.Grid().RectOf(cell); rect && site_) site_->ScrollIntoView(window_, *rect);
}

bool BodyInput::EndEdit(int next, int key) {
    const bool stored = StoreEdit(next, key);
    ShowRefusal();
    return stored;
}

// A refused entry that waits unchanged has been told of, and waits for the user to come back.
bool BodyInput::LeaveEdit() { return !RefusedEntryWaits() && EndEdit(); }

bool BodyInput::RefusedEntryWaits() const { return refused_ && editor_.ChangedText() == refused_; }

// A refused entry stays in the editor for the user to mend, and the store keeps the old value.
bool BodyInput::StoreEdit(int next, int key) {
    const auto typed = editor_.FinishedText();
    if (!typed) return true;
    const int cell = current_;
    const CellFormat& format = view_.Cell(cell).Format();
    CellInput input = ReadInput(*typed, format);
    if (!input.refusal.empty()) {
        refused_ = typed;
        refusal_ = std::move(input.refusal);
        return false;
    }
    refused_.reset();
    // The add-in answers no for a value that it refused and for a move that it refused once the value was
    // kept: only what the cell shows afterwards tells the two apart. The typed text stays in the editor
    // meanwhile, so that nothing that the add-in reloads puts the stored text over it.
    const std::wstring before = view_.Cell(cell).Shown().text;
    const bool changes = ShowValue(input.value, format) != before;
    const bool stored = Store(cell, std::move(input.value), next, key);
    if (cell != current_ || editor_.ChangedText() != typed) return stored;
    if (!stored && changes && view_.Cell(cell).Shown().text == before) {
        // The add-in tells why.
        refused_ = typed;
        editor_.SelectAll();
        return false;
    }
    editor_.TakeChangedText();
    FollowValue();
    return stored;
}

// The focus that comes and goes refuses an entry again only once it has been changed.
void BodyInput::StoreAsTheFocusMoves() {
    if (RefusedEntryWaits()) return;
    if (!StoreEdit(kNoCell, 0)) ShowRefusalLater();
}

// The cell then shows what the add-in kept, which need not be what it was given.
bool BodyInput::Store(int cell, Variant value, int next, int key) {
    if (!site_) return false;
    const std::string nextName = next == kNoCell ? "" : view_.NameOf(next);
    const bool accepted = site_->StoreValue(view_.NameOf(cell), &value, nextName, key);
    view_.Reload(cell);
    if (cell == current_) FollowValue();
    return accepted;
}

void BodyInput::ShowRefusal() {
    if (refusal_.empty()) return;
    const int cell = Focused();
    DisplayMessageBox(GetAncestor(window_, GA_ROOT), "入力エラー", std::exchange(refusal_, {}).c_str(), MB_OK,
                      MB_ICONWARNING);
    if (view_.Grid().IsStop(cell)) Enter(cell);
}

bool BodyInput::Pick(int cell, int position) {
    if (!view_.Grid().IsStop(cell)) return false;
    BodyCell& list = view_.Cell(cell);
    if (list.GetRole() != Role::List || list.Format().readOnly) return false;
    if (cell != Focused() && !MoveTo(cell)) return false;
    if (position == BodyCell::kNoEntry) return false;
    if (position == list.Selection()) return true;
    return SUCCEEDED(list.SetCurSel(position)) && Store(cell, Variant(position));
}

void BodyInput::Toggle(int cell) {
    const BodyCell& mark = view_.Cell(cell);
    if (mark.Format().readOnly) return;
    const int option = mark.IsTicked() ? 0 : 1;
    // The add-in answers this event by ticking the item, so it must not hear of an unticking.
    if (option != 0) {
        pendingMark_ = option;
        const ScopeExit done([this] { pendingMark_.reset(); });
        site_->RaiseEvent(mark.Name(), Event::ListCellChanged);
    }
    Store(cell, Variant(option));
}

void BodyInput::Operate(int cell) {
    if (!site_) return;
    switch (view_.Cell(cell).GetRole()) {
        case Role::Button: site_->RaiseEvent(view_.Cell(cell).Name(), Event::Click); break;
        case Role::Mark: Toggle(cell); break;
        case Role::List: editor_.Drop(true); break;
        case Role::Edit:
        case Role::Label: break;
    }
}

void BodyInput::Click(POINT point) {
    const int cell = view_.Grid().CellAt(point);
    if (cell == kNoCell || (cell != Focused() && !MoveTo(cell)) || cell != Focused()) return;
    // A number is typed afresh, so it stays selected.
    if (view_.Cell(cell).Format().type != CellValueType::Number) editor_.PutCaretAt(point);
    // A list opens from its arrow, as a drop-down list does; elsewhere the click chooses the cell as it
    // chooses any other, and F4 or Space opens it.
    if (view_.Cell(cell).GetRole() != Role::List || IsOnArrow(cell, point)) Operate(cell);
}

bool BodyInput::IsOnArrow(int cell, POINT point) {
    const BodyCell& list = view_.Cell(cell);
    const layout::PlacedCell* placed = view_.Grid().PlaceOf(cell);
    return placed && point.x >= TextAreaOf(view_.Grid(), *placed, &list, list.Shown()).rect.right;
}

void BodyInput::ShowContextMenu(std::optional<POINT> onScreen) {
    const RECT currentRect = view_.Grid().RectOf(current_).value_or(RECT{});
    POINT point = onScreen.value_or(POINT{currentRect.left, currentRect.bottom});
    if (onScreen) ScreenToClient(window_, &point);
    const int cell = onScreen ? view_.Grid().CellAt(point) : current_;
    ClientToScreen(window_, &point);
    if (!(view_.Grid().IsStop(cell) ? MoveTo(cell) : EndEdit()) || !site_) return;
    site_->ShowContextMenu(cell == kNoCell ? view_.Name() : view_.Cell(cell).Name(), point);
}

bool BodyInput::HandleKey(int key, bool shift) {
    if (current_ == kNoCell || !site_) return false;
    if (editor_.IsDropped()) return HandleListKey(key);
    switch (key) {
        case VK_TAB:
        case VK_RETURN: Step(!shift, key); return true;
        case VK_UP:
        case VK_DOWN:
            if (GetKeyState(VK_MENU) < 0) return false;
            MoveTo(view_.Grid().StopAboveOrBelow(current_, key == VK_DOWN));
            return true;
        case VK_ESCAPE:
            if (!editor_.ChangedText()) return false;
            refused_.reset();
            editor_.Show(view_.Cell(current_));
            return true;
        case VK_DELETE:
        case VK_BACK: return EmptyList();
        case VK_F2:
            // Editing the cell, which the add-in leaves to the kit: its text is selected as the cell is
            // entered.
            if (view_.Cell(current_).GetRole() != Role::Edit) return false;
            editor_.PutCaretAtEnd();
            return true;
        case VK_F10:
            // The cell's menu, which the add-in leaves to the kit; the system would enter the menu bar.
            ShowContextMenu(std::nullopt);
            return true;
        case VK_SPACE:
            if (view_.Cell(current_).GetRole() == Role::Edit) return false;
            Operate(current_);
            return true;
        default: return false;
    }
}

// No list has an entry for "none", and a choice made by mistake would be ringed on paper.
bool BodyInput::EmptyList() {
    BodyCell& list = view_.Cell(current_);
    if (list.GetRole() != Role::List || list.Format().readOnly) return false;
    list.SetCurSel(BodyCell::kNoEntry);
    Store(current_, Variant());
    return true;
}

// F4 closes the open list as it opened it, and keeps the entry that the box already shows; the list
// itself would go back to the one before.
bool BodyInput::HandleListKey(int key) {
    if (key != VK_RETURN && key != VK_TAB && key != VK_ESCAPE && key != VK_F4) return false;
    const int position = editor_.ListPosition();
    editor_.Drop(false);
    if (key != VK_ESCAPE) Pick(current_, position);
    return true;
}

void BodyInput::Step(bool forward, int key) {
    const int next = view_.Grid().NextStop(current_, forward);
    if (next != kNoCell) {
        MoveTo(next, key);
    } else if (EndEdit(kNoCell, key) && site_) {
        site_->MoveFocusOn(window_, forward);
    }
}

// What the user is typing is not overwritten.
void BodyInput::FollowValue() {
    if (!site_ || current_ == kNoCell || editor_.ChangedText()) return;
    BodyCell& cell = view_.Cell(current_);
    if (cell.GetRole() == Role::List) cell.LoadSelection(*site_);
    editor_.Show(cell);
}

void BodyInput::FollowPlacement() {
    if (current_ == kNoCell) return;
    const BodyGrid& grid = view_.Grid();
    if (grid.IsStop(current_)) return PlaceEditor();
    const bool hadFocus = std::exchange(focused_, false);
    editor_.Close();
    SetCurrent(kNoCell);
    if (hadFocus) MoveTo(grid.NextStop(kNoCell, /*forward=*/true));
}

void BodyInput::OnFocusGained() {
    if (handingOver_) return;
    StoreAsTheFocusMoves();
    const BodyGrid& grid = view_.Grid();
    const int cell = grid.IsStop(current_) ? current_ : grid.NextStop(kNoCell, /*forward=*/true);
    if (cell != kNoCell) Enter(cell);
}

void BodyInput::OnFocusLost(HWND to) {
    if (handingOver_ || to == window_ || IsChild(window_, to)) return;
    focused_ = false;
    StoreAsTheFocusMoves();
    if (focused_) return;  // the add-in has brought it back
    // A refused entry waits in its editor for the focus to come back.
    if (!editor_.ChangedText()) editor_.Close();
    view_.Invalidate(current_);
}

// A message box must not open in the middle of a change of focus.
void BodyInput::ShowRefusalLater() const {
    if (!refusal_.empty()) PostMessageW(window_, kRefusalMessage, 0, 0);
}

void BodyInput::OnCommand(HWND editor, int code) {
    const bool list = editor_.IsList(editor);
    if (code == (list ? CBN_SETFOCUS : EN_SETFOCUS)) {
        if (!focused_) OnFocusGained();
    } else if (code == (list ? CBN_KILLFOCUS : EN_KILLFOCUS)) {
        OnFocusLost(GetFocus());
    } else if (!list && code == EN_CHANGE) {
        if (editor_.KeepOneLine() && current_ != kNoCell) PlaceEditor();
    } else if (list && focused_ &&
               (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !editor_.IsDropped()))) {
        Pick(current_, editor_.ListPosition());
    } else if (list && code == CBN_CLOSEUP && current_ != kNoCell) {
        editor_.Show(view_.Cell(current_));
    }
}

}  // namespace kit
