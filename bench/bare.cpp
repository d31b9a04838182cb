/*
 * Does in plain Win32 the jobs of opening a window, placing an edit control, building an MDI child
 * and printing a page. ShapeOf walks an open form's descendants into a FormShape, and the
 * BareChild constructor rebuilds tool bars, image lists and scroll range from it. The resulting
 * BareParts hangs on the child's GWLP_USERDATA, where ChildProc uses it to lay out and paint, and
 * frees it when the window goes. OpenBareWindow keeps just a cell count in that slot, and both
 * windows paint through PaintCells. PrintBare stands apart and draws a parsed page on the default
 * printer.
 */
#include "bench/bare.h"

#include <commctrl.h>
#include <winspool.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;

// The negative height asks for that character height; a positive one would be matched against the
// whole cell, leading included, and give smaller letters. A face name too long for lfFaceName is
// cut to fit with its terminator.
UniqueFont MakeFont(int height, const char* face) {
    LOGFONTA font{.lfHeight = -height, .lfCharSet = SHIFTJIS_CHARSET};
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return UniqueFont(CreateFontIndirectA(&font));
}

constexpr int kColumns = 12, kCellWidth = 80, kCellHeight = 25;

// Fills rows of twelve from the left: with top 30, cell 13 is column 1 of row 1, so x is 80 and y
// is 55.
void PaintCells(HDC dc, int count, int top) {
    constexpr int kPad = 4;
    constexpr std::string_view kText = "課税期間";
    static const UniqueFont font = MakeFont(12, "ＭＳ Ｐゴシック");
    const auto selection = SelectScoped(dc, font.get());
    for (int i = 0; i < count; ++i) {
        const int x = i % kColumns * kCellWidth, y = top + i / kColumns * kCellHeight;
        // Rectangle leaves out its right and bottom edges. The extra 1 draws cell 0's right border
        // at x 80, where cell 1 draws its left one, so neighbours share a single line.
        Rectangle(dc, x, y, x + kCellWidth + 1, y + kCellHeight + 1);
        TextOutA(dc, x + kPad, y + kPad, kText.data(), kText.size());
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    PaintCells(BeginPaint(window, &paint), GetWindowLongPtrA(window, GWLP_USERDATA), /*top=*/0);
    EndPaint(window, &paint);
    return 0;
}

}  // namespace

UniqueWindow OpenBareWindow(HWND parent, int cellCount) {
    static const WNDCLASSA bareClass{.lpfnWndProc = WindowProc,
                                     .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                     .lpszClassName = "KvBare"};
    // A function static, so the first call registers the class and later calls reuse it;
    // registering the same name again would fail.
    [[maybe_unused]] static const ATOM registered = RegisterClassA(&bareClass);
    RECT area;
    GetClientRect(parent, &area);
    UniqueWindow window(CreateWindowA(bareClass.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, area.right,
                                      area.bottom, parent, nullptr, nullptr, nullptr));
    // WM_PAINT waits until messages are dispatched, so the count is in place for the first paint
    // although the window is created visible.
    SetWindowLongPtrA(window.get(), GWLP_USERDATA, cellCount);
    return window;
}

UniqueWindow OpenBareEdit(HWND editor) {
    const HWND parent = GetParent(editor);
    RECT shown, outer;
    GetWindowRect(editor, &shown);
    GetWindowRect(parent, &outer);
    // Both rectangles are still in screen coordinates here, which is what makes them comparable.
    IntersectRect(&shown, &shown, &outer);
    MapWindowPoints(/*hWndFrom=*/nullptr, parent, reinterpret_cast<POINT*>(&shown), 2);
    UniqueWindow edit(CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, shown.left,
                                    shown.top, shown.right - shown.left, shown.bottom - shown.top, parent,
                                    nullptr, nullptr, nullptr));
    // The font handle is lent, not copied, so it has to stay valid while this control uses it.
    SendMessageW(edit.get(), WM_SETFONT, SendMessageW(editor, WM_GETFONT, 0, 0), /*redraw=*/TRUE);
    SetWindowPos(edit.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return edit;
}

namespace {

// EnumChildWindows calls this for each descendant, and returning TRUE keeps the walk going past
// windows that are not tool bars. The tool bar messages below carry plain pointers, so the form
// must belong to this process.
BOOL CALLBACK AddToolBarShape(HWND window, LPARAM shape) {
    char windowClass[64] = "";
    GetClassNameA(window, windowClass, sizeof windowClass);
    if (SCROLLINFO bar{.cbSize = sizeof bar, .fMask = SIF_RANGE | SIF_PAGE};
        (GetWindowLongA(window, GWL_STYLE) & WS_VSCROLL) && GetScrollInfo(window, SB_VERT, &bar)) {
        auto& form = *reinterpret_cast<FormShape*>(shape);
        // The largest range wins and brings its own page along: a bar with 300/100 followed by one
        // with 500/50 leaves 500/50. A tie keeps the earlier bar.
        if (bar.nMax > form.scrollMax)
            std::tie(form.scrollMax, form.scrollPage) = std::pair(bar.nMax, bar.nPage);
    }
    if (std::string_view(windowClass) != TOOLBARCLASSNAMEA) return TRUE;
    const auto send = [window](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageA(window, message, wParam, lParam);
    };
    ToolBarShape toolBar{.style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)),
                         .extendedStyle = static_cast<DWORD>(send(TB_GETEXTENDEDSTYLE))};
    const UINT lists[] = {TB_GETIMAGELIST, TB_GETHOTIMAGELIST, TB_GETDISABLEDIMAGELIST};
    for (int i = 0; i < 3; ++i) {
        const auto list = reinterpret_cast<HIMAGELIST>(send(lists[i]));
        toolBar.imageCounts[i] = list ? ImageList_GetImageCount(list) : 0;
        int width = 0, height = 0;
        // One size is stored for the three lists, so the last list present decides it.
        if (list && ImageList_GetIconSize(list, &width, &height)) toolBar.imageSize = {width, height};
    }
    for (int index = 0, count = send(TB_BUTTONCOUNT); index < count; ++index) {
        TBBUTTON button{};
        send(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
        char text[256] = "";
        // This message looks a button up by command, not by index. Separators keep the empty text.
        if (!(button.fsStyle & BTNS_SEP))
            send(TB_GETBUTTONTEXTA, button.idCommand, reinterpret_cast<LPARAM>(text));
        // In a separator iBitmap holds its width instead of an image index, so it is recorded for
        // separators alone.
        toolBar.buttons.push_back({.command = button.idCommand,
                                   .state = button.fsState,
                                   .style = button.fsStyle,
                                   .separatorWidth = button.fsStyle & BTNS_SEP ? button.iBitmap : 0,
                                   .text = text});
    }
    reinterpret_cast<FormShape*>(shape)->toolBars.push_back(std::move(toolBar));
    return TRUE;
}

using UniqueImageList = UniqueOf<HIMAGELIST, ImageList_Destroy>;

// What a bare child owns besides its windows.
struct BareParts {
    int cellCount;
    int scrollMax;
    UINT scrollPage;
    // Not owned: Windows destroys these children with their parent. Arrange places them in this
    // order.
    std::vector<HWND> toolBars;
    // A tool bar does not destroy the image lists it is given, so they are owned here and must
    // outlive the bars.
    std::vector<UniqueImageList> imageLists;
    int top = 0;
};

// As many bitmaps as a form loads, each with its mask.
void FillImageList(HIMAGELIST list, SIZE size, int count) {
    const WindowDC screen(nullptr);
    for (int i = 0; i < count; ++i) {
        const UniqueBitmap image(CreateCompatibleBitmap(screen, size.cx, size.cy));
        const UniqueBitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
        const UniqueDC dc(CreateCompatibleDC(screen));
        {
            // The inner block matters: a bitmap can be selected into only one DC at a time, so it
            // has to leave this one before ImageList_Add reads it.
            const auto selected = SelectScoped(dc.get(), image.get());
            PatBlt(dc.get(), 0, 0, size.cx, size.cy, i % 2 ? WHITENESS : BLACKNESS);
        }
        {
            const auto selected = SelectScoped(dc.get(), mask.get());
            // A black mask makes the whole image opaque.
            PatBlt(dc.get(), 0, 0, size.cx, size.cy, BLACKNESS);
        }
        // The pixels are copied into the list, so both bitmaps can go at the end of the turn.
        ImageList_Add(list, image.get(), mask.get());
    }
}

HWND MakeToolBar(HWND parent, const ToolBarShape& shape, BareParts& parts) {
    // CCS_NOPARENTALIGN stops the control from moving itself to the parent's edge, which leaves
    // the position to Arrange.
    const HWND toolBar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", shape.style | CCS_NOPARENTALIGN, 0, 0, 0,
                                         0, parent, nullptr, nullptr, nullptr);
    // Has to come before any button is added, as it tells the control which TBBUTTON layout to
    // expect.
    SendMessageA(toolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(toolBar, TB_SETEXTENDEDSTYLE, 0, shape.extendedStyle);
    const UINT lists[] = {TB_SETIMAGELIST, TB_SETHOTIMAGELIST, TB_SETDISABLEDIMAGELIST};
    for (int i = 0; i < 3; ++i) {
        // A list is made even for a count of 0. Moving its owner into parts keeps the handle
        // value, so the one the tool bar holds stays valid.
        UniqueImageList list(ImageList_Create(shape.imageSize.cx, shape.imageSize.cy, ILC_COLOR24 | ILC_MASK,
                                              /*cInitial=*/4, /*cGrow=*/2));
        SendMessageA(toolBar, lists[i], 0, reinterpret_cast<LPARAM>(list.get()));
        FillImageList(list.get(), shape.imageSize, shape.imageCounts[i]);
        parts.imageLists.push_back(std::move(list));
    }
    std::vector<TBBUTTON> buttons;
    int image = 0;
    // Taken by reference because the c_str() pointers must last until TB_ADDBUTTONSA is sent;
    // those of a copy would dangle after each turn.
    for (const ToolBarShape::Button& button : shape.buttons) {
        const bool separator = button.style & BTNS_SEP;
        // The shape holds no image index, so buttons take images in order and separators take
        // none: button, separator, button gives 0, the width, 1.
        buttons.push_back({.iBitmap = separator ? button.separatorWidth : image++,
                           .idCommand = button.command,
                           .fsState = button.state,
                           .fsStyle = button.style,
                           .iString = separator ? 0 : reinterpret_cast<INT_PTR>(button.text.c_str())});
    }
    SendMessageA(toolBar, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    return toolBar;
}

// The tool bars side by side along the top, the cells under them.
void Arrange(HWND window, BareParts& parts) {
    constexpr int kPadding = 2;
    const RECT client = [window] {
        RECT rect;
        GetClientRect(window, &rect);
        return rect;
    }();
    int left = kPadding, height = 0;
    for (const HWND toolBar : parts.toolBars) {
        RECT last{};
        // The last button's right and bottom serve as the bar's size. Without buttons the index is
        // -1, and the zeroed rectangle gives the bar no size.
        SendMessageA(toolBar, TB_GETITEMRECT, SendMessageA(toolBar, TB_BUTTONCOUNT, 0, 0) - 1,
                     reinterpret_cast<LPARAM>(&last));
        // The last bar is pushed right but never over the one before it. With left at 302 and a
        // width of 200, a client of 1000 gives 798, while one of 400 would give 198 and so falls
        // back to 302.
        const int x = toolBar == parts.toolBars.back()
                          ? std::max<int>(client.right - kPadding - last.right, left)
                          : left;
        SetWindowPos(toolBar, nullptr, x, kPadding, last.right, last.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        left += last.right;
        height = std::max<int>(height, last.bottom + 2 * kPadding);
    }
    parts.top = height;
    // Position 0 is part of SIF_ALL, so each layout also sends the thumb back to the top.
    const SCROLLINFO info{sizeof info, SIF_ALL, 0, parts.scrollMax, parts.scrollPage, 0};
    SetScrollInfo(window, SB_VERT, &info, /*redraw=*/TRUE);
}

// The slot is null until the constructor hands over the parts, and messages then take the default
// path. WM_SIZE goes on to DefMDIChildProcA even after Arrange, which needs it to handle maximized
// children.
LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const parts = reinterpret_cast<BareParts*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (parts && message == WM_SIZE) Arrange(window, *parts);
    if (parts && message == WM_PAINT) {
        PAINTSTRUCT paint;
        PaintCells(BeginPaint(window, &paint), parts->cellCount, parts->top);
        EndPaint(window, &paint);
        return 0;
    }
    // This arrives after the child windows are gone, so no tool bar still uses the image lists
    // being freed.
    if (message == WM_NCDESTROY) delete parts;
    return DefMDIChildProcA(window, message, wParam, lParam);
}

}  // namespace

FormShape ShapeOf(HWND form, int cellCount) {
    FormShape shape{.cellCount = cellCount};
    // The walk is over when this call returns, so a pointer to a local will do.
    EnumChildWindows(form, AddToolBarShape, reinterpret_cast<LPARAM>(&shape));
    return shape;
}

BareChild::BareChild(HWND mdiClient, const FormShape& shape) : mdiClient_(mdiClient) {
    static const WNDCLASSA childClass{.lpfnWndProc = ChildProc,
                                      .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                      .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                      .lpszClassName = "KvBareChild"};
    [[maybe_unused]] static const ATOM registered = RegisterClassA(&childClass);
    // Like a form, it is filled first and maximized then.
    window_ = CreateWindowExA(WS_EX_MDICHILD, childClass.lpszClassName, "bare",
                              WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, mdiClient, nullptr,
                              nullptr, nullptr);
    auto parts = std::make_unique<BareParts>(BareParts{
        .cellCount = shape.cellCount, .scrollMax = shape.scrollMax, .scrollPage = shape.scrollPage});
    for (const ToolBarShape& toolBar : shape.toolBars)
        parts->toolBars.push_back(MakeToolBar(window_, toolBar, *parts));
    // The sizes sent during creation found no parts in ChildProc, so the first layout is called
    // directly.
    Arrange(window_, *parts);
    // Ownership passes to the window here. It comes before maximizing, so that the WM_SIZE this
    // causes lays everything out at the final size.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(parts.release()));
    ShowWindow(window_, SW_SHOWMAXIMIZED);
    SendMessageA(mdiClient_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window_), 0);
}

// An MDI child is destroyed through its client, which keeps track of the active child. The client
// must therefore still exist at this point.
BareChild::~BareChild() { SendMessageA(mdiClient_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0); }

bool PrintBare(const PdfPage& page) {
    char printer[MAX_PATH];
    DWORD length = sizeof printer;
    if (!GetDefaultPrinterA(printer, &length)) return false;
    // Declared before the DC so that it is destroyed after it: a font must not be deleted while a
    // DC still has it selected.
    std::map<std::pair<int, bool>, UniqueFont> fonts;
    const UniqueDC context(CreateDCA(/*pwszDriver=*/nullptr, printer, /*pszPort=*/nullptr, /*pdm=*/nullptr));
    const HDC dc = context.get();
    const DOCINFOA document{.cbSize = sizeof document, .lpszDocName = "bare"};
    if (!dc || StartDocA(dc, &document) <= 0 || StartPage(dc) <= 0) return false;

    const int resolution = GetDeviceCaps(dc, LOGPIXELSY);
    // At 600 dots per inch, 10 mm is 236.2 and becomes 236.
    const auto dots = [resolution](double mm) { return std::lround(mm * resolution / kMmPerInch); };
    for (const PdfRule& rule : page.rules) {
        PatBlt(dc, dots(rule.left), dots(rule.top), dots(rule.width), dots(rule.height), BLACKNESS);
    }
    // The rules are already drawn, and an opaque text background would wipe out what lies under
    // it.
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE);
    for (const PdfRun& run : page.runs) {
        const int height = std::lround(run.size * resolution / kPointsPerInch);
        // A new pair of height and kind yields an empty entry, which is filled once and reused by
        // later runs. For example, 12 points at 600 dots per inch is height 100.
        UniqueFont& font = fonts[{height, run.isValue}];
        if (!font) font = MakeFont(height, run.isValue ? "IPAGothic" : "IPAMincho");
        SelectObject(dc, font.get());
        TextOutA(dc, dots(run.x), dots(run.y), run.text.data(), run.text.size());
    }
    return EndPage(dc) > 0 && EndDoc(dc) > 0;
}
