// The focus within a form body, and the way from keys and clicks to stored values. Every call to the
// site may come back here, move the focus or destroy the window.
#pragma once

#include "host/kit/body/body_view.h"
#include "host/kit/body/cell_editor.h"

namespace kit {

class BodyInput {
public:
    // Posted to the window, which then calls ShowRefusal.
    static constexpr UINT kRefusalMessage = BodyView::kSettleMessage + 1;

    BodyInput(ControlSite& site, BodyView& view, HWND window);
    void Disconnect();

    // The cell that has the focus or had it last.
    int Current() const { return current_; }
    int Focused() const { return focused_ ? current_ : kNoCell; }
    // The cell in which the editor stands: the focused one, or one whose refused entry waits for the focus.
    int Edited() const { return focused_ || editor_.ChangedText() ? current_ : kNoCell; }
    // What the editor holds that is not stored.
    std::optional<std::wstring> Typed() const { return editor_.ChangedText(); }

    // These store the edit in progress first, and stay where they are when it is refused.
    bool MoveTo(int cell, int key = 0);
    bool Pick(int cell, int position);
    void Click(POINT point);
    void ShowContextMenu(std::optional<POINT> onScreen);
    bool HandleKey(int key, bool shift);
    bool EndEdit(int next = kNoCell, int key = 0);
    // The same as the window is left for another.
    bool LeaveEdit();

    // The current cell has been loaded again, or cells have moved.
    void FollowValue();
    void FollowPlacement();

    // Of the body's window or of an editor in it.
    void OnFocusGained();
    void OnFocusLost(HWND to);
    void OnCommand(HWND editor, int code);
    void OnDrawItem(const DRAWITEMSTRUCT& item) const { editor_.DrawListEntry(item); }
    void ShowRefusal();

private:
    void Enter(int cell);
    EditorPlace EditorPlaceOf(int cell, const std::wstring* typed = nullptr);
    void PlaceEditor();
    void ShowRefusalLater() const;
    void SetCurrent(int cell);
    void Step(bool forward, int key);
    bool EmptyList();
    bool HandleListKey(int key);
    bool IsOnArrow(int cell, POINT point);
    void Operate(int cell);
    void Toggle(int cell);
    bool StoreEdit(int next, int key);
    // Whether the entry last refused stands unchanged in the editor, told of and waiting to be mended.
    bool RefusedEntryWaits() const;
    void StoreAsTheFocusMoves();
    bool Store(int cell, Variant value, int next = kNoCell, int key = 0);
    std::optional<Variant> PendingValue();

    ControlSite* site_;
    BodyView& view_;
    HWND window_;
    CellEditor editor_;
    int current_ = kNoCell;
    bool focused_ = false;
    bool handingOver_ = false;  // between the window and its editors
    std::optional<int> pendingMark_;
    std::string refusal_;
    std::optional<std::wstring> refused_;  // the entry last refused, while it waits in the editor
};

}  // namespace kit
