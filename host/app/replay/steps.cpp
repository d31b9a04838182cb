/*
 * Carries out one line of a replay: PlayStep takes the first word, finds its row in kSteps and
 * hands the remaining words to that row's function. A step changes the company, sends input to the
 * host's windows, or writes what it finds with WriteReport. Input goes to the player's dialog
 * while one is open, otherwise to the active form; kit windows are addressed by control names
 * through IKitDriver, other dialogs by control numbers. Steps share nothing but the Stage, and a
 * step that cannot be done leaves through Require as a StepError.
 */
#include "host/app/replay/steps.h"

#include <commctrl.h>

#include <algorithm>

#include "base/bstr.h"
#include "host/app/replay/console.h"
#include "host/app/replay/heap.h"
#include "host/app/replay/input.h"
#include "host/app/replay/picture.h"
#include "host/common/frame_protocol.h"
#include "host/common/host_files.h"
#include "host/common/message_box_watcher.h"
#include "suite/print_callbacks.h"
#include "util/date.h"

namespace app {
namespace {

// The reason is an ordinary argument, so it is built even when the condition holds; it must be
// valid to evaluate on success too.
void Require(bool condition, const std::string& reason) {
    if (!condition) throw StepError(reason);
}

// False means that the second word was given: anything else throws, so callers need no third case.
bool IsFirstOf(StepWords& words, const std::string& first, const std::string& second) {
    const std::string word = words.Word();
    Require(word == first || word == second, first + " or " + second + " is expected");
    return word == first;
}

// Some steps call this only for its check and drop the result.
HWND OpenFormWindow(const Stage& stage) {
    const HWND form = stage.frame.ActiveChild();
    Require(form, "no form is open");
    return form;
}

// The window that takes the input.
HWND Target(const Stage& stage) {
    // The dialog comes first, so the same step acts on the dialog while one is open and on the
    // form after it has closed. Only when there is neither does this throw.
    const HWND dialog = stage.player.Dialog();
    return dialog ? dialog : OpenFormWindow(stage);
}

// For steps that make no sense without named controls. FocusControl, ClickControl and Read call
// DriverOf themselves, because they have a way on when it gives null.
ComPtr<IKitDriver> TargetDriver(const Stage& stage) {
    auto driver = DriverOf(Target(stage));
    Require(bool(driver), "the open dialog has no named controls");
    return driver;
}

// The controls of the host's own screens go by their numbers.
HWND HostControl(const Stage& stage, const std::string& name) {
    // A name that is no number becomes 0 here, and then fails unless the dialog has a control with
    // that number. A disabled control is refused as well, so no input is aimed at one.
    const HWND control = GetDlgItem(Target(stage), std::atoi(name.c_str()));
    Require(control && IsWindowEnabled(control), "the open dialog has no control " + name);
    return control;
}

// The setter has already run when this is called, as its result is the argument. The frame hears
// of the change only if the setter succeeded.
void ChangeCompany(Stage& stage, const Problem& problem) {
    Require(problem.empty(), problem);
    stage.frame.OnCompanyChanged();
}

void Filer(Stage& stage, StepWords& words) {
    ChangeCompany(stage, stage.company.SetCorporation(IsFirstOf(words, "corporation", "individual")));
}

// With nothing after the step's name the text is empty, which removes the number.
void PersonalNumber(Stage& stage, StepWords& words) {
    ChangeCompany(stage, stage.company.SetPersonalNumber(words.Rest()));
}

void BaseInfo(Stage& stage, StepWords& words) {
    const int code = words.Number();
    // One field is sent, with its label left empty because SetBaseInfo does not read labels.
    ChangeCompany(stage, stage.company.SetBaseInfo({{.code = code, .text = words.Rest()}}));
}

void Set(Stage& stage, StepWords& words) {
    const int item = words.Number();
    // An open form that has the item gets its close first. SendMessageA returns only after the
    // window has handled it, so whatever the form does on closing comes before SetItem writes, not
    // after.
    if (const HWND form = stage.frame.FormWindow(stage.company.FormOfItem(item)))
        SendMessageA(form, WM_CLOSE, 0, 0);
    const Problem problem = stage.company.SetItem(item, words.Rest());
    Require(problem.empty(), problem);
}

void VersionCase(Stage& stage, StepWords& words) {
    // The first number needs its own statement: the order in which arguments are evaluated is
    // unspecified, so two Number() calls in one argument list could swap the values.
    const int query = words.Number();
    stage.company.SetVersionCase(query, words.Number());
}

void TaxDate(Stage& stage, StepWords& words) {
    // Read one by one for the same reason as in VersionCase. "tax-date 2024 4 1" gives year 2024,
    // month 4 and day 1, stored as a serial day.
    const int year = words.Number();
    const int month = words.Number();
    stage.company.SetTaxDataDate(CDate(year, month, words.Number()).Serial());
}

// A word that the answer step takes and the value it puts into Stage::answer.
struct NamedAnswer {
    std::string_view word;
    int button;
};

void Answer(Stage& stage, StepWords& words) {
    constexpr NamedAnswer kAnswers[] = {
        {"yes", IDYES}, {"no", IDNO}, {"none", MessageBoxWatcher::kLeaveOpen}};
    const auto answer = std::ranges::find(kAnswers, words.Word(), &NamedAnswer::word);
    Require(answer != std::end(kAnswers), "yes, no or none is expected");
    // The choice stays in the stage until another answer step replaces it; before the first one it
    // is IDNO.
    stage.answer = answer->button;
}

void Open(Stage& stage, StepWords& words) {
    const std::string number = words.Word();
    Require(!stage.player.Dialog(), "a dialog is open");
    Require(stage.frame.OpenForm(number), "form " + number + " did not open");
}

// Posted, not sent: the step returns at once, and a question that the window asks on closing does
// not hold the step up.
void Close(Stage& stage, StepWords&) { PostMessageA(Target(stage), WM_CLOSE, 0, 0); }

void Exit(Stage& stage, StepWords&) {
    Require(!stage.player.Dialog(), "a dialog is open");
    PostMessageA(stage.frame.Window(), WM_CLOSE, 0, 0);
}

void EndSession(Stage& stage, StepWords&) {
    // The two messages go in the order that Windows uses at a logoff: first the question, and only
    // after a nonzero answer the notice that the session ends. Both are sent, so the frame has
    // handled them when the step returns.
    Require(SendMessageA(stage.frame.Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF),
            "the host does not let the session end");
    SendMessageA(stage.frame.Window(), WM_ENDSESSION, /*ending=*/TRUE, ENDSESSION_LOGOFF);
}

void FocusControl(const Stage& stage, const std::string& name) {
    if (const auto driver = DriverOf(Target(stage))) {
        Require(driver->Focus(name), name + " cannot take the focus");
    } else {
        // SetFocus works only on windows attached to the calling thread's message queue, so the
        // steps have to run on the thread that owns the dialogs.
        SetFocus(HostControl(stage, name));
    }
}

// The focus must move first, since TypeOver is given no window. The text stays wide here and does
// not pass through a code page.
void Enter(Stage& stage, StepWords& words) {
    FocusControl(stage, words.Word());
    TypeOver(words.RestAsTyped());
}

// The Tab takes the focus off the control after the text, which is what sets this step apart from
// enter.
void Type(Stage& stage, StepWords& words) {
    Enter(stage, words);
    SendKey("Tab");
}

// Finds an entry by its code or its text, whichever member part points to, and picks it by
// position. With codes 1, 3 and 5, a wanted 3 is found at position 1. The first match wins when
// entries repeat, and Pick is not called without a match. Key is deduced from both wanted and
// part, so their types must agree exactly.
template <class Key>
void PickEntry(const Stage& stage, const std::string& name, const Key& wanted, Key IKitDriver::Entry::*part) {
    const auto driver = TargetDriver(stage);
    const auto entries = driver->Entries(name);
    const auto entry = std::ranges::find(entries, wanted, part);
    Require(entry != entries.end() && driver->Pick(name, entry - entries.begin()),
            name + " offers no such entry");
}

void Choose(Stage& stage, StepWords& words) {
    // The name is taken in its own statement so that it is read before the code that follows it.
    const std::string name = words.Word();
    PickEntry(stage, name, words.Number(), &IKitDriver::Entry::code);
}

void Pick(Stage& stage, StepWords& words) {
    const std::string name = words.Word();
    PickEntry(stage, name, words.Rest(), &IKitDriver::Entry::text);
}

void ClickControl(const Stage& stage, const std::string& name) {
    HWND window = nullptr;
    // This point, just inside the upper left corner, serves the host's own controls; for a kit
    // window Locate replaces both the window and the point.
    POINT point{1, 1};
    if (const auto driver = DriverOf(Target(stage))) {
        Require(driver->Locate(name, &window, &point), name + " cannot be clicked");
    } else {
        window = HostControl(stage, name);
    }
    PostClick(window, point);
}

void Click(Stage& stage, StepWords& words) { ClickControl(stage, words.Word()); }

void Key(Stage&, StepWords& words) { SendKey(words.Word()); }

void ClickBar(Stage& stage, StepWords& words) {
    const std::string key = words.Word();
    const HWND bar = stage.frame.FunctionBarWindow();
    // "F5" gives 4, the zero-based position of the fifth button. A lone "F", "F0" or any word
    // without the F ends up as -1, which the check below turns away.
    const int position = key.size() > 1 && key[0] == 'F' ? std::atoi(key.c_str() + 1) - 1 : -1;
    RECT button{};
    // The count is compared before the rectangle is asked for, and TB_GETITEMRECT itself answers
    // zero for a hidden button.
    Require(position >= 0 && position < SendMessageA(bar, TB_BUTTONCOUNT, 0, 0) &&
                SendMessageA(bar, TB_GETITEMRECT, position, reinterpret_cast<LPARAM>(&button)),
            "the function bar has no button " + key);
    PostClick(bar, {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
}

void Print(Stage& stage, StepWords& words) {
    const auto path = ToJapaneseExactly(words.Path());
    Require(path.has_value(), "the file name is not in code page 932");
    // Stored before F11 is sent, so the name is in place whenever the printing begins.
    stage.pdfFile = *path;
    OpenFormWindow(stage);
    // A dialog that is already open is used as it is, without a second F11.
    if (!stage.player.Dialog()) SendKey("F11");
    // The rest is left to the player as a callback. It captures the stage by reference, so the
    // stage must outlive it; words is not captured and must be read before this point.
    stage.player.Then([&stage] {
        // A question or a message has stopped the run.
        if (!stage.player.Dialog()) return;
        // The explicit std::string makes the wanted text the same type as Entry::text, as
        // PickEntry requires.
        PickEntry(stage, "Combo_Printer", std::string(kPdfPrinterName), &IKitDriver::Entry::text);
        ClickControl(stage, "OkButton");
    });
}

void Cells(Stage& stage, StepWords&) {
    // Reads the form even while a dialog lies over it, unlike the steps that go through Target.
    for (const CellText& cell : DriverOf(OpenFormWindow(stage))->Cells()) {
        WriteReport({"cell", cell.name, cell.active ? "active" : "inactive", cell.text});
    }
}

void Items(Stage& stage, StepWords&) {
    // Called for its check alone: the values come from the company, not from the window.
    OpenFormWindow(stage);
    for (const ItemText& item : stage.company.Items(stage.frame.ActiveForm())) {
        WriteReport({"item", std::to_string(item.item), item.text});
    }
}

void Entries(Stage& stage, StepWords& words) {
    // The loop holds only the vector, which Entries returns by value; the driver pointer and the
    // word are temporaries that it does not depend on.
    for (const IKitDriver::Entry& entry : TargetDriver(stage)->Entries(words.Word())) {
        WriteReport({"entry", std::to_string(entry.code), entry.text});
    }
}

void Read(Stage& stage, StepWords& words) {
    const std::string name = words.Word();
    std::string text;
    bool enabled = false;
    if (const auto driver = DriverOf(Target(stage))) {
        Require(driver->Read(name, &text, &enabled), name + " is not shown");
    } else {
        // HostControl is not used here because it refuses disabled controls, and this step has to
        // report them.
        const HWND control = GetDlgItem(Target(stage), std::atoi(name.c_str()));
        Require(control, "the open dialog has no control " + name);
        char shown[1024] = "";
        // At most 1023 bytes are reported, as the buffer also holds the terminating null.
        text.assign(shown, GetWindowTextA(control, shown, sizeof shown));
        enabled = IsWindowEnabled(control);
    }
    WriteReport({"control", name, enabled ? "enabled" : "disabled", text});
}

void Focus(Stage& stage, StepWords&) { WriteReport({"focus", TargetDriver(stage)->FocusedName()}); }

void Window(Stage& stage, StepWords&) {
    const HWND dialog = stage.player.Dialog();
    char caption[256] = "";
    // No form is required: with neither a dialog nor a form the caption is reported empty.
    GetWindowTextA(dialog ? dialog : stage.frame.ActiveChild(), caption, sizeof caption);
    WriteReport({"window", caption});
}

void Status(Stage& stage, StepWords&) { WriteReport({"status", stage.frame.Status()}); }

void Bar(Stage& stage, StepWords&) {
    const HWND bar = stage.frame.FunctionBarWindow();
    const int count = SendMessageA(bar, TB_BUTTONCOUNT, 0, 0);
    for (int position = 0; position < count; ++position) {
        TBBUTTON button{};
        SendMessageA(bar, TB_GETBUTTON, position, reinterpret_cast<LPARAM>(&button));
        // With no buffer the message only gives the length, without the terminating null, or -1 on
        // failure, which std::max turns into 0. The null that the second call writes lands on the
        // string's own terminator. Both calls take the command identifier, whereas TB_GETBUTTON
        // takes the position.
        const int length = SendMessageA(bar, TB_GETBUTTONTEXTA, button.idCommand, /*lParam=*/0);
        std::string text(std::max(length, 0), '\0');
        SendMessageA(bar, TB_GETBUTTONTEXTA, button.idCommand, reinterpret_cast<LPARAM>(text.data()));
        const bool enabled = SendMessageA(bar, TB_ISBUTTONENABLED, button.idCommand, 0);
        WriteReport({"button", enabled ? "enabled" : "disabled", text});
    }
}

// A callback for EnumThreadWindows: TRUE goes on to the next window, FALSE stops at the first
// visible window of the class that Windows gives popup menus. The handle goes to the address in
// found, which is left untouched without a match.
BOOL CALLBACK FindPopupMenu(HWND window, LPARAM found) {
    constexpr char kMenuClass[] = "#32768";
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (!IsWindowVisible(window) || std::string_view(name) != kMenuClass) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void Menu(Stage&, StepWords&) {
    HWND popup = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindPopupMenu, reinterpret_cast<LPARAM>(&popup));
    // GetGUIThreadInfo fails unless cbSize is set beforehand.
    GUITHREADINFO thread{.cbSize = sizeof thread};
    const bool inMenu = GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
    // A popup outranks menu mode, so "bar" means that the menu is active with nothing dropped
    // down.
    std::vector<std::string> report{"menu", popup ? "popup" : inMenu ? "bar" : "none"};
    const auto menu = reinterpret_cast<HMENU>(popup ? SendMessageA(popup, MN_GETHMENU, 0, 0) : 0);
    for (int position = 0; menu && position < GetMenuItemCount(menu); ++position) {
        char text[256] = "";
        // A separator has no text and is skipped, so places in the report need not match menu
        // positions.
        if (GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION) > 0) report.push_back(text);
    }
    WriteReport(report);
}

void Module(Stage&, StepWords&) {
    // GetModuleHandleA neither loads the DLL nor adds a reference, so asking does not change the
    // answer. A DLL that is not loaded counts as idle.
    const HMODULE addIn = GetModuleHandleA("KvVelnir.dll");
    const bool idle = !addIn || FindExport<HRESULT __stdcall()>(addIn, "DllCanUnloadNow")() == S_OK;
    WriteReport({"module", idle ? "idle" : "busy"});
}

void Heap(Stage&, StepWords&) { WriteReport({"heap", std::to_string(HeapInUse())}); }

// What a picture shows: the dialog or the frame.
HWND Shown(const Stage& stage) {
    const HWND dialog = stage.player.Dialog();
    return dialog ? dialog : stage.frame.Window();
}

void Picture(Stage& stage, StepWords& words) {
    // ReplaceWholeFile leaves an earlier picture at the path intact when the new one cannot be
    // written.
    Require(ReplaceWholeFile(words.Path(), PictureOf(Shown(stage))), "the picture cannot be written");
}

// Paints everything again, as a window laid over the whole screen and taken away would.
void Repaint(Stage& stage, StepWords&) {
    // Without RDW_UPDATENOW this only marks the windows; they paint when their messages are next
    // handled.
    RedrawWindow(Shown(stage), /*lprcUpdate=*/nullptr, /*hrgnUpdate=*/nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Echo(Stage&, StepWords& words) { WriteReport({"echo", words.Rest()}); }

// A row of the step table. All steps share one signature, and those that take no words leave the
// parameter unnamed.
struct Step {
    std::string_view name;
    void (*play)(Stage& stage, StepWords& words);
};

// Names are matched exactly, case included, and the first matching row is used, so each name must
// be unique.
constexpr Step kSteps[] = {
    {"filer", Filer},
    {"personal-number", PersonalNumber},
    {"base-info", BaseInfo},
    {"set", Set},
    {"version-case", VersionCase},
    {"tax-date", TaxDate},
    {"answer", Answer},
    {"open", Open},
    {"close", Close},
    {"exit", Exit},
    {"end-session", EndSession},
    {"type", Type},
    {"enter", Enter},
    {"choose", Choose},
    {"pick", Pick},
    {"click", Click},
    {"key", Key},
    {"click-bar", ClickBar},
    {"print", Print},

    {"cells", Cells},
    {"items", Items},
    {"entries", Entries},
    {"read", Read},
    {"focus", Focus},
    {"window", Window},
    {"status", Status},
    {"bar", Bar},
    {"menu", Menu},
    {"module", Module},
    {"heap", Heap},
    {"picture", Picture},
    {"repaint", Repaint},
    {"echo", Echo},
};

}  // namespace

void PlayStep(Stage& stage, StepWords& words) {
    const std::string name = words.Word();
    const auto step = std::ranges::find(kSteps, name, &Step::name);
    // The unknown word is left out of the reason, in keeping with the rule that a StepError quotes
    // no personal number.
    Require(step != std::end(kSteps), "no such step");
    step->play(stage, words);
}

}  // namespace app
