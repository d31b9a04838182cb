/*
 * Runs two modal dialogs that edit an ICompany, one for its basic details and one for a personal
 * number. Each is described by a Screen, whose address travels through the dialog's creation
 * parameter into DWLP_USER, where HandleMessage finds it again. The fill function runs once at the
 * start, and the apply function on OK or on the remove button. An empty Problem closes the dialog,
 * while any other text is shown as a warning and leaves it open with the input intact.
 */
#include "host/app/company/company_screens.h"

#include "base/bstr.h"
#include "base/guard.h"
#include "base/module.h"
#include "host/app/resource_ids.h"
#include "host/common/host_files.h"
#include "util/system/message_box.h"

namespace app {
namespace {

struct Screen {
    ICompany& company;
    void (*fill)(HWND dialog, ICompany& company);
    // Gets the id of the button pressed, and returns an empty Problem on success.
    Problem (*apply)(HWND dialog, ICompany& company, int button);
};

bool HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    // Null for messages that come before WM_INITDIALOG, such as WM_SETFONT, so it is used only in
    // the branches below.
    const auto* const screen = reinterpret_cast<const Screen*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        screen->fill(dialog, screen->company);
        // Left to itself, a dialog shows only once the message queue has run dry.
        ShowWindow(dialog, SW_SHOW);
        return true;
    }
    if (message != WM_COMMAND) return false;
    // The whole of wParam is compared, so notifications with a nonzero code in the high word, such
    // as an edit's EN_CHANGE, do not match. Escape and the close box arrive here as IDCANCEL too.
    if (wParam == IDCANCEL) return EndDialog(dialog, IDCANCEL);
    if (wParam != IDOK && wParam != IDC_REMOVE_NUMBER) return false;

    const Problem problem = screen->apply(dialog, screen->company, wParam);
    if (problem.empty()) return EndDialog(dialog, IDOK);
    ShowMessageBox(MessageKind::Warning, "事業所", problem);
    return true;
}

INT_PTR CALLBACK ScreenProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guard([&] { return HandleMessage(dialog, message, wParam, lParam); });
}

// The call returns only after the dialog has closed, so a temporary Screen lives long enough.
// Cancelling and failing to create the dialog both give false.
bool Show(HWND owner, int dialogId, const Screen& screen) {
    return DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(dialogId), owner, ScreenProc,
                           reinterpret_cast<LPARAM>(&screen)) == IDOK;
}

// Nothing for a text that code page 932 cannot hold.
std::optional<std::string> TextOf(HWND dialog, int id) {
    // One more character makes room for the terminator, and the resize drops it again: 12
    // characters need a buffer of 13 and leave a text of 12.
    std::wstring text(GetWindowTextLengthW(GetDlgItem(dialog, id)) + 1, L'\0');
    text.resize(GetDlgItemTextW(dialog, id, text.data(), text.size()));
    return ToJapaneseExactly(text);
}

// The rectangle is in dialog units. In the tab order the control goes before the buttons.
void AddControl(HWND dialog, const wchar_t* windowClass, DWORD style, DWORD exStyle, int id,
                const std::string& text, RECT rect) {
    MapDialogRect(dialog, &rect);
    // This is the control just ahead of OK, which after the first call is the one added last, so
    // controls tab in the order they are added. If OK came first, the null would act as HWND_TOP
    // and still put the control ahead of it.
    const HWND before = GetWindow(GetDlgItem(dialog, IDOK), GW_HWNDPREV);
    const HWND control =
        CreateWindowExW(exStyle, windowClass, ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | WS_GROUP | style,
                        0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(id), nullptr, nullptr);
    SetWindowPos(control, before, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0);
    // Without this the control would use the system font instead of the dialog's.
    SendMessageW(control, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), /*redraw=*/FALSE);
}

void FillBaseInfo(HWND dialog, ICompany& company) {
    constexpr int kLeft = 10, kTop = 28, kColumnWidth = 275, kLabelWidth = 116, kRowHeight = 15, kGap = 10;
    CheckRadioButton(dialog, IDC_CORPORATION, IDC_INDIVIDUAL,
                     company.IsCorporation() ? IDC_CORPORATION : IDC_INDIVIDUAL);
    const std::vector<BaseInfoField> fields = company.BaseInfo();
    // Rounded up, so the left column takes the odd one: 7 fields make 4 rows, and field 5 goes to
    // x 285, y 43. With no fields this is 0, but the loop that divides by it does not run.
    const int rows = (fields.size() + 1) / 2;
    for (int i = 0; const BaseInfoField& field : fields) {
        const int x = kLeft + i / rows * kColumnWidth;
        // The increment belongs here, after x has used the same index.
        const int y = kTop + i++ % rows * kRowHeight;
        const int bottom = y + kRowHeight - 2;
        AddControl(dialog, L"Static", SS_CENTERIMAGE, 0, 0, field.label, {x, y, x + kLabelWidth, bottom});
        // The field's code doubles as the control id, by which ApplyBaseInfo reads the text back.
        AddControl(dialog, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, field.code, field.text,
                   {x + kLabelWidth, y, x + kColumnWidth - kGap, bottom});
    }
}

Problem ApplyBaseInfo(HWND dialog, ICompany& company, int /*button*/) {
    std::vector<BaseInfoField> fields = company.BaseInfo();
    for (BaseInfoField& field : fields) {
        const auto text = TextOf(dialog, field.code);
        // Leaves before anything is handed to the company, so one unusable text holds back all the
        // fields.
        if (!text) return "「" + field.label + "」に使用できない文字があります。";
        field.text = *text;
    }
    const Problem problem = company.SetBaseInfo(fields);
    // The corporation choice is passed on only once the fields have been accepted.
    return problem.empty() ? company.SetCorporation(IsDlgButtonChecked(dialog, IDC_CORPORATION)) : problem;
}

void FillPersonalNumber(HWND dialog, ICompany& company) {
    // The dialog reports only whether a number is registered and does not show it.
    const bool registered = company.HasPersonalNumber();
    // A damaged file is named here, and stays as it is until a number is registered or removed.
    const Problem problem = registered ? Problem() : company.PersonalNumberProblem();
    SetDlgItemTextA(dialog, IDC_NUMBER_STATE,
                    !problem.empty() ? problem.c_str()
                    : registered     ? "個人番号は登録されています。"
                                     : "個人番号は登録されていません。");
    EnableWindow(GetDlgItem(dialog, IDC_REMOVE_NUMBER), registered || !problem.empty());
}

Problem ApplyPersonalNumber(HWND dialog, ICompany& company, int button) {
    if (button == IDC_REMOVE_NUMBER) return company.SetPersonalNumber("");
    const std::string digits = TextOf(dialog, IDC_NUMBER).value_or("");
    // An empty number means removal to SetPersonalNumber, so an empty box must be stopped here, or
    // OK would delete the registered number. Text that cannot be converted gets the same message.
    return digits.empty() ? "個人番号を12桁の数字で入力してください。" : company.SetPersonalNumber(digits);
}

}  // namespace

bool ShowBaseInfoScreen(HWND owner, ICompany& company) {
    return Show(owner, IDD_BASE_INFO, {company, FillBaseInfo, ApplyBaseInfo});
}

// True after a removal as well as after a registration, since both close the dialog with IDOK.
bool ShowPersonalNumberScreen(HWND owner, ICompany& company) {
    return Show(owner, IDD_PERSONAL_NUMBER, {company, FillPersonalNumber, ApplyPersonalNumber});
}

}  // namespace app
