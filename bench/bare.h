// The same work in bare Win32, which the add-in and its host are measured against.
#pragma once

#include <string>
#include <vector>

#include "base/handles.h"
#include "tests/support/pdf_reader.h"

// A child window that fills its parent and paints that many ruled text cells.
UniqueWindow OpenBareWindow(HWND parent, int cellCount);

// A one-line edit control over what can be seen of a cell's editor, of that size and in its font, in front
// of it.
UniqueWindow OpenBareEdit(HWND editor);

// What a tool bar of a form holds, so that a bare one can hold as much.
struct ToolBarShape {
    struct Button {
        int command;
        BYTE state;
        BYTE style;
        int separatorWidth;
        std::string text;
    };
    DWORD style;
    DWORD extendedStyle;
    SIZE imageSize;
    // Of its normal, hot and disabled image lists.
    int imageCounts[3];
    std::vector<Button> buttons;
};

// What a form window is made of, read from the open window.
struct FormShape {
    int cellCount = 0;
    // The range and page of its body's vertical scroll bar.
    int scrollMax = 0;
    UINT scrollPage = 0;
    std::vector<ToolBarShape> toolBars;
};

FormShape ShapeOf(HWND form, int cellCount);

// A maximized child of the frame's client with tool bars with as many buttons and images as the form's,
// made from bitmaps as the form's are, as many ruled text cells and a vertical scroll bar over as tall a
// body. Its last tool bar is at the right, as a form's is.
class BareChild {
public:
    BareChild(HWND mdiClient, const FormShape& shape);
    BareChild(const BareChild&) = delete;
    BareChild& operator=(const BareChild&) = delete;
    ~BareChild();

    HWND Window() const { return window_; }

private:
    HWND mdiClient_;
    HWND window_ = nullptr;
};

// Spools the page's lines and texts to the default printer.
bool PrintBare(const PdfPage& page);
