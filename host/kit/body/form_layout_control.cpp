/*
 * Hosts a form body in a child window and joins its two halves: the view, which is asked for
 * cells, sizes, colours and painting, and the input, which gets focus, keys, clicks and edits.
 * Create builds window, view and input in that order and must succeed before any call that uses
 * the halves. The host and the add-in call in through the interfaces, while window messages come
 * through Procedure and OnMessage. After a change of scale or a reload in the view, the input is
 * told to follow. WM_DESTROY disconnects both halves and gives up the window's reference to the
 * object.
 */
#include "host/kit/body/form_layout_control.h"

#include <windowsx.h>

#include "base/bstr.h"
#include "base/guard.h"
#include "host/kit/body/body_input.h"
#include "host/kit/controls/standard_control.h"
#include "host/layout/error.h"
#include "util/system/message_box.h"

namespace kit {
namespace {

constexpr wchar_t kWindowClass[] = L"KvKitFormLayout";

class FormLayoutControl final : public ComObject<IHostedControl, ICellContainer, INPKitControl, INPKitLayout,
                                                 INPKitCellState, INPKitLayoutCell, INPKitColorTarget> {
public:
    // The class must not outlive the module; while another body is open this fails and does no harm.
    ~FormLayoutControl() override { UnregisterClassW(kWindowClass, ModuleInstance()); }

    HWND Create(ControlSite& site, HWND parent, const ControlTemplate& control) override {
        return Guard([&] { return MakeWindow(site, parent, control); });
    }

    void SetScale(int zoomPercent, HFONT font) override {
        view_->SetScale(zoomPercent, font);
        input_->FollowPlacement();
    }

    bool PreferredSize(SIZE* size) override {
        *size = view_->Size();
        return true;
    }

    // The pointer from Held lives until the whole expression is done, so input_ stays valid even
    // if the window's reference goes during the call.
    bool HandleKey(int key, bool shift) override { return Held()->input_->HandleKey(key, shift); }
    bool EndEdit() override { return Held()->input_->EndEdit(); }
    bool LeaveEdit() override { return Held()->input_->LeaveEdit(); }

    // The name may be a cell's or the control's own, which reloads the whole body; any other is
    // ignored.
    void Reload(const std::string& name) override {
        const int cell = view_->Find(name);
        if (cell != kNoCell) {
            view_->Reload(cell);
            // The input follows the current cell alone, so a reload of another cell leaves it
            // untouched.
            if (cell != input_->Current()) return;
        } else if (name == view_->Name()) {
            view_->ReloadAll();
            view_->Settle();
        } else {
            return;
        }
        input_->FollowPlacement();
        input_->FollowValue();
    }

    ComPtr<INPKitControl> FindCell(const std::string& name) override {
        const int cell = view_->Find(name);
        return ComPtr<INPKitControl>(cell == kNoCell ? nullptr : &view_->Cell(cell));
    }

    std::string CurrentCell() override {
        return input_->Current() == kNoCell ? "" : view_->NameOf(input_->Current());
    }

    bool FocusCell(const std::string& name) override { return Held()->input_->MoveTo(view_->Find(name)); }
    bool FocusEnd(bool first) override {
        return Held()->input_->MoveTo(view_->Grid().NextStop(kNoCell, first));
    }
    bool Pick(const std::string& name, int position) override {
        return Held()->input_->Pick(view_->Find(name), position);
    }

    bool CellRect(const std::string& name, RECT* rect) override {
        const auto found = view_->Grid().RectOf(view_->Find(name));
        // Without a match the caller's rectangle stays as it was.
        if (found) *rect = *found;
        return found.has_value();
    }

    std::vector<CellText> Cells() override {
        std::vector<CellText> cells;
        // Unfinished typing counts as the current cell's text: a cell loaded with 100 in which 250
        // is being typed is listed with 250.
        const auto typed = input_->Typed();
        for (int index = 0; index < view_->Grid().Count(); ++index) {
            const BodyCell& cell = view_->Cell(index);
            const bool edited = typed && index == input_->Current();
            cells.push_back({cell.Name(), cell.active, ToAnsi(edited ? *typed : cell.Shown().text)});
        }
        return cells;
    }

    HRESULT __stdcall GetName(BSTR* name) override { return AnswerText(name, view_->Name()); }
    HRESULT __stdcall GetKind(ControlKind* kind) override { return Answer(kind, ControlKind::Other); }
    HRESULT __stdcall GetHWND(HWND* window) override { return Answer(window, window_); }
    // Only cells have values.
    HRESULT __stdcall GetCurrentValue(VARIANT*) override { return S_FALSE; }

    // Grounds and rules are plain, so the second colour of a pair is not used.
    HRESULT __stdcall SetStateColor(int state, int pair, int half, COLORREF color) override {
        if (half == 0) Recolor().SetStateColor(state, pair, color);
        return S_OK;
    }
    // This call takes pair before state and SetStateColor takes state before pair; both are int,
    // so the compiler would not notice a mix-up.
    HRESULT __stdcall SetStateLineColor(int pair, int state, COLORREF first, COLORREF, int, int) override {
        return SetStateColor(state, pair, /*half=*/0, first);
    }
    HRESULT __stdcall SetTypeColor(int type, COLORREF color) override {
        Recolor().SetTypeColor(type, color);
        return S_OK;
    }
    HRESULT __stdcall SetColorA(COLORREF color) override {
        Recolor().SetFocusBack(color);
        return S_OK;
    }
    HRESULT __stdcall SetColorB(COLORREF color) override {
        Recolor().SetFocusText(color);
        return S_OK;
    }

    HRESULT __stdcall ActivateCell(BSTR name) override { return Switch(name, true); }
    HRESULT __stdcall DeactivateCell(BSTR name) override { return Switch(name, false); }

    // These options concern grids.
    HRESULT __stdcall SetOptionA(int) override { return S_OK; }
    HRESULT __stdcall SetOptionB(int) override { return S_OK; }

private:
    // The add-in may close the window, and so release the control, during any call that reaches it.
    ComPtr<FormLayoutControl> Held() { return ComPtr<FormLayoutControl>(this); }

    HWND MakeWindow(ControlSite& site, HWND parent, const ControlTemplate& control) {
        // With DefWindowProcW as the class procedure, messages sent during creation do not reach
        // the object, whose view and input do not exist yet.
        const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                                    .hInstance = ModuleInstance(),
                                    .hCursor = LoadCursorA(/*hInstance=*/nullptr, IDC_ARROW),
                                    .lpszClassName = kWindowClass};
        // The result can be ignored: if the class is already registered, CreateWindowExW uses that
        // one.
        RegisterClassW(&windowClass);
        // Owns the window until the release below, so that a failure on the way destroys it again.
        UniqueWindow window(CreateWindowExW(
            0, kWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
            reinterpret_cast<HMENU>(control.id), ModuleInstance(), /*lpParam=*/nullptr));
        if (!window) return nullptr;
        try {
            view_.emplace(site, control, window.get());
        } catch (const layout::Error& error) {
            const std::string text = "画面の定義を読み込めません。\n" + ToAnsi(ToWide(error.what(), CP_UTF8));
            ShowMessageBox(MessageKind::Error, "エラー", text);
            return nullptr;
        }
        input_.emplace(site, *view_, window.get());
        window_ = window.release();
        // The window keeps a reference until it is destroyed.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Held().Detach()));
        // Set after the user data, so that the first message to reach Procedure finds the object.
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
        return window_;
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Holds the object for the length of the message, as WM_DESTROY gives up the window's
        // reference. Once the user data is cleared, later messages such as WM_NCDESTROY go to
        // DefWindowProcW.
        const ComPtr<FormLayoutControl> self(
            reinterpret_cast<FormLayoutControl*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
        return self ? Guard([&] { return self->OnMessage(message, wParam, lParam); })
                    : DefWindowProcW(window, message, wParam, lParam);
    }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        switch (message) {
            case WM_PAINT: Paint(); break;
            case WM_ERASEBKGND: return TRUE;
            case WM_CTLCOLOREDIT:
            // A read-only or disabled edit control asks for its colours with this message instead
            // of WM_CTLCOLOREDIT.
            case WM_CTLCOLORSTATIC: return ColorEditor(reinterpret_cast<HDC>(wParam));
            case WM_SETFOCUS: input_->OnFocusGained(); break;
            case WM_KILLFOCUS: input_->OnFocusLost(reinterpret_cast<HWND>(wParam)); break;
            case WM_COMMAND: input_->OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam)); break;
            case WM_DRAWITEM:
                input_->OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
                return TRUE;
            case WM_LBUTTONDOWN: input_->Click(point); break;
            // From the keyboard there is no point.
            case WM_CONTEXTMENU:
                input_->ShowContextMenu(lParam == -1 ? std::nullopt : std::optional(point));
                break;
            case BodyInput::kRefusalMessage: input_->ShowRefusal(); break;
            case BodyView::kSettleMessage:
                view_->Settle();
                input_->FollowPlacement();
                break;
            case WM_DESTROY: Disconnect(); break;
            default: return DefWindowProcW(window_, message, wParam, lParam);
        }
        return 0;
    }

    void Paint() {
        view_->Grid();  // loading may add to what is invalid
        PAINTSTRUCT paint;
        // Takes over and clears the invalid region, so whatever loading added after this would
        // wait for another WM_PAINT.
        const HDC dc = BeginPaint(window_, &paint);
        // Copies the handle, because window_ becomes null if the window is destroyed during
        // painting. EndPaint runs after an exception too.
        const ScopeExit end([&, window = window_] { EndPaint(window, &paint); });
        view_->Paint(dc, paint.rcPaint, input_->Edited());
    }

    LRESULT ColorEditor(HDC dc) {
        const int cell = input_->Current();
        const CellColors colors =
            view_->Colors().Of(cell == kNoCell ? nullptr : &view_->Cell(cell), /*focused=*/true);
        SetTextColor(dc, colors.text);
        SetBkColor(dc, colors.back);
        SetDCBrushColor(dc, colors.back);
        // The stock DC brush paints in the colour just set, so there is no brush to make or free.
        return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }

    void Disconnect() {
        // Clearing the member and the user data first keeps later messages from the object, and
        // calls such as Recolor from the dying window.
        SetWindowLongPtrW(std::exchange(window_, nullptr), GWLP_USERDATA, 0);
        view_->Disconnect();
        input_->Disconnect();
        // Gives back the reference that MakeWindow detached. Procedure still holds one, so the
        // object lasts until the message is done.
        Release();
    }

    BodyColors& Recolor() {
        // A null handle would make InvalidateRect redraw all windows, hence the test. The painting
        // comes with a later message, so the caller can set the colour after this.
        if (window_) InvalidateRect(window_, /*lpRect=*/nullptr, /*bErase=*/FALSE);
        return view_->Colors();
    }

    HRESULT Switch(BSTR name, bool active) {
        return GuardResult([&] {
            const int cell = view_->Find(ToAnsi(name));
            if (cell == kNoCell) return E_INVALIDARG;
            // EndEdit may reach the add-in, and the view is still needed after it.
            const auto held = Held();
            // The add-in takes a cell's binding away after switching it off.
            if (!active && cell == input_->Current()) input_->EndEdit();
            view_->SetActive(cell, active);
            return S_OK;
        });
    }

    HWND window_ = nullptr;
    // Declared before input_, so that the input, which was given the view, is destroyed first.
    std::optional<BodyView> view_;
    std::optional<BodyInput> input_;
};

}  // namespace

ComPtr<IHostedControl> CreateFormLayoutControl() { return MakeCom<FormLayoutControl>(); }

}  // namespace kit
