// The real edit control and drop-down list that stand in the focused cell. They notify their parent as
// usual, and leave the context menu to it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "host/kit/body/body_cell.h"

namespace kit {

// Where an editor goes: its cell, and the line in it where the cell shows its text, in that text's font.
struct EditorPlace {
    RECT cell;
    RECT line;
    HFONT font;
};

class CellEditor {
public:
    // The windows are made when first needed, and go with their parent.
    explicit CellEditor(HWND parent) : parent_(parent) {}
    ~CellEditor();
    CellEditor(const CellEditor&) = delete;
    CellEditor& operator=(const CellEditor&) = delete;

    // Shows the cell's value in the editor of its kind, and answers the window that is to take the keys.
    HWND Open(const BodyCell& cell, const EditorPlace& place);
    void Close();
    bool IsList(HWND window) const { return window == list_; }
    void MoveTo(const EditorPlace& place);
    // Drops whatever was typed.
    void Show(const BodyCell& cell);
    // After any change of the text, by whatever road: it keeps to one line and to the bytes that the cell
    // holds, and a read-only cell's text stays as it was. True when the editor may now have to be placed
    // anew for its text: not while it opens with a text, nor while it changes the text itself.
    bool KeepOneLine();

    std::optional<std::wstring> ChangedText() const;
    // The same once the input method has finished.
    std::optional<std::wstring> FinishedText();
    // The same, and from then on the text counts as unchanged.
    std::optional<std::wstring> TakeChangedText();
    // Selects the whole text, and answers the window that is to take the keys.
    HWND SelectAll();
    void PutCaretAt(POINT inParent);
    // The caret after the text, which is no longer selected, so that a key edits it instead of replacing it.
    void PutCaretAtEnd();

    bool IsDropped() const;
    void Drop(bool down);
    int ListPosition() const;
    // The list draws its entries itself, so that the closed list shows its entry as a focused cell shows its
    // text, and not on the system's highlight.
    void DrawListEntry(const DRAWITEMSTRUCT& entry) const;

private:
    HWND Make(const wchar_t* windowClass, DWORD style, HWND parent);
    HWND TextEditorFor(const BodyCell& cell);
    // Makes the change that brought line breaks or tabs again without them, and with as much of what it
    // put in as the cell holds.
    bool RedoFitting(const std::wstring& changed);
    void TakeOutLineBreaks(const std::wstring& changed);
    // What is over the limit goes from before the caret, where a change puts its text.
    void CutBeforeCaret();
    bool IsOverLimit(const std::wstring& text) const;
    bool HasText() const { return open_ && open_ != list_; }
    // The window that is moved, shown and hidden for an editor.
    HWND Outer(HWND editor) const { return editor && editor == textEdit_ ? textView_ : editor; }

    // The editor, the sides of its cell and of its line, and its font.
    using Place = std::tuple<HWND, LONG, LONG, LONG, LONG, LONG, LONG, LONG, LONG, HFONT>;

    HWND parent_;
    // An edit control keeps the alignment it was made with.
    HWND textEdit_ = nullptr;
    HWND textView_ = nullptr;      // shows the part of the text editor's line around its caret
    HWND longTextEdit_ = nullptr;  // for a stored text far longer than any item holds
    HWND numberEdit_ = nullptr;
    HWND list_ = nullptr;
    HWND open_ = nullptr;
    Place place_;
    std::map<HWND, std::pair<HFONT, LONG>> fontOf_;        // each editor's font, with its height
    std::pair<std::pair<HFONT, LONG>, int> fontHeight_{};  // of the last font placed with
    std::map<HWND, bool> imeOf_;                           // whether each editor takes the input method
    std::wstring unchanged_;
    int limit_ = 0;         // of a text's bytes in code page 932; 0 is none
    bool mending_ = false;  // while KeepOneLine changes the text
    bool opening_ = false;  // while Open gives the editor its text
};

}  // namespace kit
