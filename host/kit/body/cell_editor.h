// The real edit control and drop-down list that stand in the focused cell. They notify their parent as
// usual, and leave the context menu to it.
#pragma once

#include <map>
#include <tuple>
#include <utility>

#include "host/kit/body/body_cell.h"

namespace kit {

class CellEditor {
public:
    // The windows are made when first needed, and go with their parent.
    explicit CellEditor(HWND parent) : parent_(parent) {}

    // Shows the cell's value in the editor of its kind, and answers the window that is to take the keys.
    HWND Open(const BodyCell& cell, const RECT& rect, HFONT font, int padding);
    void Close();
    bool IsList(HWND window) const { return window == list_; }
    void MoveTo(const RECT& rect, HFONT font, int padding);
    // Before the fonts go: a new font may come with the handle of an old one.
    void ForgetFont();
    // Drops whatever was typed.
    void Show(const BodyCell& cell);

    std::optional<std::wstring> ChangedText() const;
    // The same once the input method has finished; from then on the text counts as unchanged.
    std::optional<std::wstring> TakeChangedText();
    void PutCaretAt(POINT inParent);

    bool IsDropped() const;
    void Drop(bool down);
    int ListPosition() const;

private:
    HWND Make(const wchar_t* windowClass, DWORD style);
    bool HasText() const { return open_ && open_ != list_; }
    // The height of a line of text in this font, measured once for each font.
    int LineHeight(HFONT font);

    // The editor, the sides of its cell, and its font.
    using Place = std::tuple<HWND, LONG, LONG, LONG, LONG, HFONT>;

    HWND parent_;
    // An edit control keeps the alignment it was made with.
    HWND textEdit_ = nullptr;
    HWND numberEdit_ = nullptr;
    HWND list_ = nullptr;
    HWND open_ = nullptr;
    Place place_;
    // The font that each editor was given, and the line height of the last font measured.
    std::map<HWND, HFONT> given_;
    std::pair<HFONT, int> measured_{};
    std::wstring unchanged_;
};

}  // namespace kit
