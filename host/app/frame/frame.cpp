/*
 * Runs the main window, in which an MDI client holds the forms, with the list of forms at its left
 * and the function bar and status line below. Window messages reach HandleMessage, which answers
 * them or leaves them to DefFrameProc. A form is opened by a command to the add-in, and is found
 * afterwards by the window name registered with host_. Work that must not run inside the current
 * call is posted to the frame as a private message. Leaving closes the forms first and then has
 * company_ write what is still unsaved.
 */
#include "host/app/frame/frame.h"

#include <algorithm>
#include <utility>

#include "base/guard.h"
#include "base/handles.h"
#include "host/app/company/company_screens.h"
#include "host/app/resource_ids.h"
#include "host/common/frame_protocol.h"
#include "suite/commands.h"
#include "suite/kit_controls.h"
#include "suite/kit_window.h"
#include "util/system/message_box.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace app {
namespace {

constexpr char kFrameClass[] = "KvHostFrame";
constexpr char kAddInProgId[] = "Korvash.TodokedeAddIn";
// The frame posts these to itself. HandleMessage switches on them, so each needs a value of its
// own.
constexpr UINT kReleaseWindowMessage = WM_APP;
constexpr UINT kReopenFormsMessage = WM_APP + 1;
constexpr UINT kPaintFrameMessage = WM_APP + 2;
constexpr UINT kTellSavingMessage = WM_APP + 3;
constexpr int kWidestFrame = 1400;
constexpr char kSavedOnClose[] = "入力した内容は、届出書を閉じるときに保存されます。";
constexpr int kStatusHeight = 20;

UniqueFont MakeFont() {
    // A negative height asks for characters of 12 pixels, not for a cell of that height.
    LOGFONTA font{.lfHeight = -12, .lfCharSet = SHIFTJIS_CHARSET, .lfFaceName = "ＭＳ Ｐゴシック"};
    return UniqueFont(CreateFontIndirectA(&font));
}

void AppendPopup(HMENU bar, HMENU popup, const char* text) {
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
}

// A hook procedure for the end of a session, when nobody is there to answer a dialog: none is made.
LRESULT CALLBACK RefuseDialogs(int code, WPARAM wParam, LPARAM lParam) {
    // A nonzero answer to HCBT_CREATEWND keeps the window from being made. Message boxes are
    // dialogs too and carry the same class atom; windows of other classes are passed on to the
    // next hook.
    if (code == HCBT_CREATEWND && GetClassWord(reinterpret_cast<HWND>(wParam), GCW_ATOM) == LOWORD(WC_DIALOG))
        return TRUE;
    return CallNextHookEx(/*hhk=*/nullptr, code, wParam, lParam);
}

// The frame control that draws the button of a maximized form in the menu bar, by the client's bitmap and by
// the button's command. A button that the form has disabled keeps the client's grey bitmap.
struct CaptionButton {
    HBITMAP bitmap;
    UINT command;
    UINT kind;
};
const CaptionButton kCaptionButtons[] = {
    {HBMMENU_MBAR_MINIMIZE, SC_MINIMIZE, DFCS_CAPTIONMIN},
    {HBMMENU_MBAR_RESTORE, SC_RESTORE, DFCS_CAPTIONRESTORE},
    {HBMMENU_MBAR_CLOSE, SC_CLOSE, DFCS_CAPTIONCLOSE},
};

// Matches only the bitmaps of enabled buttons, since the grey ones are not in the table.
bool CaptionButtonOf(HBITMAP bitmap) {
    return std::ranges::find(kCaptionButtons, bitmap, &CaptionButton::bitmap) != std::end(kCaptionButtons);
}

void MeasureCaptionButton(MEASUREITEMSTRUCT& item) {
    item.itemWidth = GetSystemMetrics(SM_CXMENUSIZE);
    item.itemHeight = GetSystemMetrics(SM_CYMENUSIZE);
}

void DrawCaptionButton(const DRAWITEMSTRUCT& item) {
    // Looked up by command, because the item's bitmap has been replaced by HBMMENU_CALLBACK by the
    // time it is drawn.
    const auto button = std::ranges::find(kCaptionButtons, item.itemID, &CaptionButton::command);
    if (button == std::end(kCaptionButtons)) return;
    RECT rect = item.rcItem;
    InflateRect(&rect, -1, -1);
    const UINT state = (item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0) |
                       (item.itemState & (ODS_GRAYED | ODS_DISABLED) ? DFCS_INACTIVE : 0);
    DrawFrameControl(item.hDC, &rect, DFC_CAPTION, button->kind | state);
}

}  // namespace

Frame::Frame(ICompany& company)
    : kitEventArgs_(kKitEventArgsClass),
      company_(company),
      forms_(company.Forms()),
      host_(MakeCom<AddInHost>(*this)),
      font_(MakeFont()) {
    commonResources_.Load("KvCommonRes.dll");
    const WNDCLASSA frameClass{.lpfnWndProc = WindowProc,
                               .hInstance = ModuleInstance(),
                               .hIcon = LoadIconA(nullptr, IDI_APPLICATION),
                               .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                               .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                               .lpszMenuName = MAKEINTRESOURCEA(IDR_FRAME_MENU),
                               .lpszClassName = kFrameClass};
    RegisterClassA(&frameClass);
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    // On a work area 1920 pixels wide the frame is 1400 wide; on one of 1280 it takes the full
    // 1280.
    window_ = CreateWindowA(kFrameClass, kHostTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, area.left,
                            area.top, std::min<int>(area.right - area.left, kWidestFrame),
                            area.bottom - area.top, nullptr, nullptr, ModuleInstance(), nullptr);
    CreateParts();
    // Set only when the parts exist. Until then WindowProc leaves every message to DefFrameProc,
    // so PlaceParts cannot meet an empty formList_ or functionBar_. The WM_SIZE that comes with
    // ShowWindow then places the parts, which were made without a height.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    // Starts in the state without a form: the list has the focus and the status line asks for a
    // choice.
    OnLastChildClosed();
    // Told once the frame is up, and not first when a form closes with the edits.
    PostMessageA(window_, kTellSavingMessage, 0, 0);
}

// Does nothing more when the user has already closed the frame, as Close returns once window_ is
// null.
Frame::~Frame() { Close(); }

void Frame::CreateParts() {
    const HMENU formMenu = CreatePopupMenu();
    // The id is IDM_FIRST_FORM plus the index in forms_, as the list posts it too, so
    // HandleCommand turns either back into the same entry.
    for (size_t i = 0; i < forms_.size(); ++i) {
        AppendMenuA(formMenu, MF_STRING, IDM_FIRST_FORM + i,
                    (forms_[i].label + "　" + forms_[i].title).c_str());
    }
    // The client would begin the menu with a separator before its list of windows, with nothing above it.
    CLIENTCREATESTRUCT client{.hWindowMenu = nullptr, .idFirstChild = IDM_FIRST_CHILD};
    windowMenu_ = CreatePopupMenu();
    // Both popups belong to the menu bar from here on and are destroyed with it, so windowMenu_
    // needs no release of its own.
    AppendPopup(GetMenu(window_), formMenu, "届出書(&T)");
    AppendPopup(GetMenu(window_), windowMenu_, "ウィンドウ(&W)");

    client_ = CreateWindowExA(WS_EX_CLIENTEDGE, "MDIClient", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                              0, 0, 0, window_, nullptr, ModuleInstance(), &client);
    status_ = CreateWindowA("Static", "", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_NOPREFIX, 0, 0, 0, 0,
                            window_, nullptr, nullptr, nullptr);
    SendMessageA(status_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), /*redraw=*/FALSE);
    formList_.emplace(window_, font_.get(), forms_);
    functionBar_.emplace(window_, font_.get());
}

// Stacks the parts from the bottom up: the status line, the function bar, and above them the list
// and the client side by side. At a width of 1400 the client gets 1400 - 236 = 1164.
void Frame::PlaceParts(int width, int height) {
    constexpr int kIndent = 6;
    const int barTop = height - kStatusHeight - FunctionBar::kHeight;
    formList_->Place(barTop);
    MoveWindow(client_, FormList::kWidth, 0, width - FormList::kWidth, barTop, /*bRepaint=*/TRUE);
    functionBar_->Place(barTop, width);
    // As the function bar, the status line is painted anew.
    SetWindowPos(status_, /*hWndInsertAfter=*/nullptr, kIndent, height - kStatusHeight, width - kIndent,
                 kStatusHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

void Frame::RunMessageLoop() {
    MSG message;
    // Close clears window_ and posts no WM_QUIT, so the test before each wait is what ends the
    // loop after the frame has closed.
    while (window_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Takes the MDI keys such as Ctrl+F4 and Ctrl+F6 before they are translated into ordinary
        // input.
        if (TranslateMDISysAccel(client_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LRESULT CALLBACK Frame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const frame = reinterpret_cast<Frame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (frame) {
        if (const auto result = Guard([&] { return frame->HandleMessage(message, wParam, lParam); }))
            return *result;
    }
    // The MDI frame's default procedure is needed here, as it does the frame's share in menus,
    // focus and activation of the children. It gets a null client while the frame is still being
    // built.
    return DefFrameProcA(window, frame ? frame->client_ : nullptr, message, wParam, lParam);
}

std::optional<LRESULT> Frame::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Registered messages get their numbers at run time and cannot be case labels, so they are
    // compared before the switch.
    static const UINT sendFunctionBar = RegisterWindowMessageA(frame_message::kSendFunctionBar);
    static const UINT getCommonResource = RegisterWindowMessageA(frame_message::kGetCommonResource);
    if (message == sendFunctionBar) {
        return reinterpret_cast<LRESULT>(
            functionBar_->ShowLabels(TextOrEmpty(reinterpret_cast<const char*>(lParam))));
    }
    if (message == getCommonResource) return reinterpret_cast<LRESULT>(commonResources_.GetInstance());

    switch (message) {
        case WM_SIZE:
            // Kept from DefFrameProc, which would stretch the MDI client over the whole frame and
            // cover the list and the bars.
            if (wParam != SIZE_MINIMIZED) PlaceParts(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_MEASUREITEM:
            // Only menu items are measured here; the list of forms sets its own heights in Wrap.
            if (auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam); item.CtlType == ODT_MENU) {
                MeasureCaptionButton(item);
                return TRUE;
            }
            break;
        case WM_DRAWITEM:
            if (const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
                item.CtlType == ODT_MENU) {
                DrawCaptionButton(item);
            } else {
                // Whatever is not a menu item is taken for an entry of the list of forms.
                formList_->Draw(item);
            }
            return TRUE;
        case WM_INITMENUPOPUP:
            // Filled anew each time it opens, so that nothing has to keep it up to date as forms
            // open and close.
            if (reinterpret_cast<HMENU>(wParam) == windowMenu_) ListWindows();
            break;
        case WM_COMMAND:
            if (HandleCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam))) return 0;
            break;
        // Gives up the reference that came with ReleaseLater, once the call that asked for it is
        // over.
        case kReleaseWindowMessage: reinterpret_cast<IAbstractNPKitWindow*>(lParam)->Release(); return 0;
        case kReopenFormsMessage: ReopenForms(); return 0;
        case kTellSavingMessage:
            if (const Problem problem = company_.SavingProblem(); !problem.empty())
                DisplayMessageBox(window_, kHostTitle, problem.c_str(), MB_OK, MB_ICONWARNING);
            return 0;
        // Agrees without saving or asking, as the end of the session may still be called off. The
        // work waits for WM_ENDSESSION, whose wParam tells whether the session really ends.
        case WM_QUERYENDSESSION: return TRUE;
        // Maximizing, restoring or switching a child redraws the menu bar and the title, each at once and
        // one after the other. Painted once, when the change is over, they show the same.
        case WM_NCPAINT:
            // The first request posts one painting and sets the flag; further ones before it runs
            // add nothing. Three WM_NCPAINT in a row thus give a single kPaintFrameMessage.
            if (!std::exchange(framePaintDue_, true)) PostMessageA(window_, kPaintFrameMessage, 0, 0);
            return 0;
        case kPaintFrameMessage:
            // Cleared before the painting, so that a request raised meanwhile posts a new one. The
            // buttons are taken over first, or this painting would still show the client's
            // bitmaps.
            framePaintDue_ = false;
            TakeOverCaptionButtons();
            // Calls the default procedure directly, as a WM_NCPAINT sent to the window would only
            // be put off again. The regions of the collected requests were not kept, so the whole
            // frame is painted.
            return DefFrameProcA(window_, client_, WM_NCPAINT, /*wholeFrame=*/1, 0);
        case WM_ENDSESSION:
            if (wParam) EndSession();
            return 0;
        // Not left to DefFrameProc, which would destroy the window without giving the user the
        // choice to stay.
        case WM_CLOSE: Leave(); return 0;
    }
    return std::nullopt;
}

bool Frame::HandleCommand(int command, HWND sender) {
    // The function bar's commands are meant for the active form. They are told by their sender
    // before any id is read as one of the frame's own.
    if (sender == functionBar_->Window()) {
        SendMessageA(ActiveChild(), WM_COMMAND, command, 0);
        return true;
    }
    // One comparison checks both ends of the range: an id below IDM_FIRST_FORM gives a negative
    // difference, which becomes huge as size_t. With three forms, differences 0 to 2 open a form
    // and 3 does not.
    if (const size_t form = command - IDM_FIRST_FORM; form < forms_.size()) {
        OpenForm(forms_[form].number);
        return true;
    }
    if (const size_t listed = command - IDM_FIRST_CHILD; listed < listedWindows_.size()) {
        // The handles date from the last opening of the window menu, so one may have closed since.
        if (IsWindow(listedWindows_[listed])) Activate(listedWindows_[listed]);
        return true;
    }
    switch (command) {
        // As Ctrl+F4 does.
        case IDM_CLOSE_FORM: SendMessageA(ActiveChild(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case IDM_EXIT: Leave(); break;
        case IDM_BASE_INFO: EditBaseInfo(); break;
        case IDM_PERSONAL_NUMBER: EditPersonalNumber(); break;
        case IDM_ZOOM_IN: ZoomBy(1); break;
        case IDM_ZOOM_OUT: ZoomBy(-1); break;
        case IDM_ZOOM_NORMAL:
            zoom_.Reset();
            ApplyZoom();
            break;
        default: return false;
    }
    return true;
}

// Collects the handles before anything is done with them. Callers close windows as they go through
// the result, which would break a walk from sibling to sibling.
std::vector<HWND> Frame::Children() const {
    std::vector<HWND> children;
    for (HWND child = GetWindow(client_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// A maximized form's minimize, restore and close buttons stand in the menu bar, where Wine draws them grey
// whatever their state. Drawn here, they look as they work.
void Frame::TakeOverCaptionButtons() {
    const HMENU bar = GetMenu(window_);
    for (int item = 0; item < GetMenuItemCount(bar); ++item) {
        MENUITEMINFOA info{.cbSize = sizeof info, .fMask = MIIM_BITMAP};
        if (!GetMenuItemInfoA(bar, item, /*fByPosition=*/TRUE, &info) || !CaptionButtonOf(info.hbmpItem))
            continue;
        // From now on the menu asks the frame to measure and draw this item. It no longer matches
        // CaptionButtonOf, so the next painting passes over it.
        info.hbmpItem = HBMMENU_CALLBACK;
        SetMenuItemInfoA(bar, item, /*fByPosition=*/TRUE, &info);
    }
}

// The open forms in the order they were opened, the active one checked.
void Frame::ListWindows() {
    while (GetMenuItemCount(windowMenu_) > 0) DeleteMenu(windowMenu_, 0, MF_BYPOSITION);
    listedWindows_ = Children();
    // The client numbers its children in that order.
    std::ranges::sort(listedWindows_, {}, GetDlgCtrlID);
    const HWND active = ActiveChild();
    for (size_t i = 0; i < listedWindows_.size(); ++i) {
        char caption[256] = "";
        GetWindowTextA(listedWindows_[i], caption, sizeof caption);
        // The first nine get their digit as access key, &1 to &9. The tenth is a plain 10, since
        // its first digit is already the key of another.
        const std::string text = Format(i < 9 ? "&%zu %s" : "%zu %s", i + 1, caption);
        AppendMenuA(windowMenu_, MF_STRING | (listedWindows_[i] == active ? MF_CHECKED : 0),
                    IDM_FIRST_CHILD + i, text.c_str());
    }
}

void Frame::CloseForms() {
    // Sent, not posted, so that each form has dealt with its closing before the caller goes on to
    // see what is unsaved.
    for (const HWND child : Children()) SendMessageA(child, WM_CLOSE, 0, 0);
}

void Frame::ReopenForms() {
    // Noted before the loop, which activates other forms as it reopens them, and asked for once
    // more at the end.
    const std::string active = ActiveForm();
    for (const FormEntry& form : forms_) {
        if (const HWND window = FormWindow(form.number)) {
            SendMessageA(window, WM_CLOSE, 0, 0);
            OpenForm(form.number);
        }
    }
    if (!active.empty()) OpenForm(active);
}

void Frame::Close() {
    if (!window_) return;
    CloseForms();
    // A window that a dialog holds open ends here, and is saved all the same.
    DestroyWindow(window_);
    // Ends RunMessageLoop and turns any later Close into a no-op.
    window_ = nullptr;
}

// The order matters: the forms save as they close, SaveForms then tries again, and only what is
// left after both is put to the user.
void Frame::Leave() {
    CloseForms();
    // The cause of a failed save may have gone since.
    company_.SaveForms();
    const std::vector<FormEntry> unsaved = company_.UnsavedForms();
    if (unsaved.empty() || MayLeaveUnsaved(unsaved)) return Close();
    // The user stays, but the forms were closed above, so those with unsaved edits are brought
    // back.
    for (const FormEntry& form : unsaved) OpenForm(form.number);
}

bool Frame::MayLeaveUnsaved(const std::vector<FormEntry>& unsaved) const {
    std::string forms;
    for (const FormEntry& form : unsaved) forms += form.label + "　" + form.title + "\n";
    const std::string question =
        "次の届出書に入力した内容は保存されていません。\n\n" + forms +
        "\n保存しないで終了しますか？\n\n［いいえ］を選ぶと、届出書を開いたまま終了を取りやめます。"
        "原因を取り除いてから届出書を閉じるか、もう一度終了すると保存されます。";
    // No is the default button, so a hasty Enter keeps the edits.
    return DisplayMessageBox(window_, kHostTitle, question.c_str(), MB_YESNO | MB_DEFBUTTON2,
                             MB_ICONWARNING) == IDYES;
}

void Frame::EndSession() {
    company_.SaveForms();
    // A form that still cannot be saved would tell as it closes. Whatever cannot be written now is lost, and
    // nobody could be told.
    const UniqueOf<HHOOK, UnhookWindowsHookEx> quiet(
        SetWindowsHookExW(WH_CBT, RefuseDialogs, /*hmod=*/nullptr, GetCurrentThreadId()));
    Close();
}

HWND Frame::ActiveChild() const {
    return reinterpret_cast<HWND>(SendMessageA(client_, WM_MDIGETACTIVE, 0, 0));
}

void Frame::Activate(HWND child) {
    // Activation alone would leave a minimized form minimized.
    if (IsIconic(child)) SendMessageA(client_, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
    SendMessageA(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    // The list of forms may have taken the focus from a window that is active already.
    SetFocus(child);
}

void Frame::OnChildActivated(HWND child) {
    // Windows that are not forms are activated too; for them FormIn gives the end and the
    // selection stays.
    if (const auto form = FormIn(child); form != forms_.end()) formList_->Select(form - forms_.begin());
    // The hint of no form is gone with it, and what the form has said since stays.
    if (const std::string hint = std::exchange(noFormHint_, {}); !hint.empty() && Status() == hint)
        ShowStatus(kSavedOnClose);
}

void Frame::OnLastChildClosed() { ShowNoForm("左の一覧から届出書を選んでください。"); }

void Frame::OnChildMinimized() {
    ShowNoForm("届出書を最小化しました。元に戻すには、左の一覧か［ウィンドウ］メニューから選んでください。");
}

// Remembers the hint, so that OnChildActivated can tell whether the status line still shows it.
// The focus goes to the list, where the arrow keys and Enter can choose a form at once.
void Frame::ShowNoForm(const char* hint) {
    noFormHint_ = hint;
    formList_->Unselect();
    SetFocus(formList_->Window());
    ShowStatus(hint);
}

void Frame::ReleaseLater(IAbstractNPKitWindow* window) {
    PostMessageA(window_, kReleaseWindowMessage, 0, reinterpret_cast<LPARAM>(window));
}

HWND Frame::OpenForm(const std::string& number) {
    const auto form = std::ranges::find(forms_, number, &FormEntry::number);
    // A form that does not open is told in a box, as the add-in tells of its own reasons.
    const auto fail = [this](const std::string& reason) {
        DisplayMessageBox(window_, kHostTitle, reason.c_str(), MB_OK, MB_ICONWARNING);
        return nullptr;
    };
    if (form == forms_.end()) return fail("この番号の届出書はありません: " + number);
    const auto addIn = CreateComObject<INPFAddIn>(kTodokedeAddInClass);
    if (!addIn) return fail("届出書のアドイン (KvVelnir.dll) が登録されていません。");
    // Selection and status are set before the command, so that anything the form says while
    // opening is not overwritten.
    formList_->Select(form - forms_.begin());
    ShowStatus(kSavedOnClose);
    const std::string name = "OpenTodokede" + number;
    const AddInCommand command{.progId = kAddInProgId, .name = name.c_str()};
    int result = 0;
    addIn->ExecuteCommand(host_.Get(), &command, 0, &result);
    const HWND window = FormWindow(number);
    SendMessageA(window, RegisterWindowMessageA(frame_message::kRefreshToolBar), 0, 0);
    return window;
}

HWND Frame::FormWindow(const std::string& number) const {
    return host_->WindowNamed("Todokede" + number + "Win");
}

// A form that is not open has a null window, so a null argument would match the first such form.
// Callers must rule null out, as ActiveForm does.
std::vector<FormEntry>::const_iterator Frame::FormIn(HWND window) const {
    return std::ranges::find(forms_, window,
                             [this](const FormEntry& each) { return FormWindow(each.number); });
}

std::string Frame::ActiveForm() const {
    const HWND active = ActiveChild();
    const auto form = FormIn(active);
    return active && form != forms_.end() ? form->number : std::string();
}

bool Frame::ZoomBy(int steps) {
    if (!zoom_.Move(steps)) return false;
    ApplyZoom();
    return true;
}

// Reaches the forms open now; a form opened later can get the same percentage through the kGetZoom
// request.
void Frame::ApplyZoom() {
    for (const HWND child : Children()) {
        SendMessageA(child, RegisterWindowMessageA(kit_message::kSetZoom), zoom_.Percent(), 0);
        SendMessageA(child, RegisterWindowMessageA(frame_message::kRefreshToolBar), 0, 0);
    }
    ShowStatus(Format("表示倍率 %d%%", zoom_.Percent()));
}

bool Frame::EditBaseInfo() {
    // Read before the screen is shown, because the screen may change it.
    const bool wasCorporation = company_.IsCorporation();
    if (!ShowBaseInfoScreen(window_, company_)) return false;
    // The refresh is sent at once even when a change of filer also reopens the forms later.
    OnCompanyChanged();
    // A form takes its layout from the kind of filer when it opens. One of them may be our caller.
    if (company_.IsCorporation() != wasCorporation) PostMessageA(window_, kReopenFormsMessage, 0, 0);
    return true;
}

bool Frame::EditPersonalNumber() {
    if (!ShowPersonalNumberScreen(window_, company_)) return false;
    OnCompanyChanged();
    return true;
}

void Frame::OnCompanyChanged() {
    for (const HWND child : Children())
        SendMessageA(child, RegisterWindowMessageA(kit_message::kRefresh), 0, 0);
}

// Says nothing to a corporation or when a number is registered. Otherwise a problem with the
// number goes before the plain hint that none is registered.
void Frame::ShowPersonalNumberGuide() {
    if (company_.IsCorporation() || company_.HasPersonalNumber()) return;
    Problem problem = company_.PersonalNumberProblem();
    if (problem.empty()) {
        ShowStatus("個人番号が登録されていません。メニューの［事業所］－［個人番号］で登録できます。");
        return;
    }
    // The status line has one line, for the file's name too.
    std::ranges::replace(problem, '\n', ' ');
    ShowStatus(problem);
}

void Frame::ShowStatus(const std::string& text) { SetWindowTextA(status_, text.c_str()); }

std::string Frame::Status() const {
    // Holds 255 bytes of text and cuts the rest. A hint for ShowNoForm must fit, or the comparison
    // in OnChildActivated would never find it equal.
    char text[256];
    return {text, static_cast<size_t>(GetWindowTextA(status_, text, sizeof text))};
}

}  // namespace app
