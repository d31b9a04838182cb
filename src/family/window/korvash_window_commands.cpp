// The commands of a CKorvashWindowBase: printing, the overwrite check box and the family's other screens.
#include "base/bstr.h"
#include "family/common_strings.h"
#include "family/host_services.h"
#include "family/window/korvash_window_base.h"
#include "suite/commands.h"
#include "uikit/native/menu_utils.h"
#include "uikit/window/modal_owner_lock.h"

namespace {

std::string ReturnScreen(const std::string& name) { return "Korvash.ShohiZeiAddIn\\" + name; }

// Asks the current data set at each call; when none can be reached the answer is false and the
// suffix is _honsoku.
const char* MethodSuffix() { return IsSimplifiedTaxation() ? "_kani" : "_honsoku"; }

std::string SiblingCommand(int commandId) {
    switch (commandId) {
        case Command::OpenKihonJoho: return "Korvash.BaseInfoAddIn\\OpenKihonJoho";
        case Command::OpenShinkokuSentaku: return "Korvash.DataCtrlAddIn\\OpenShinkokuSentaku";
        case Command::OpenShinkoku: return ReturnScreen("OpenShinkoku") + MethodSuffix();
        case Command::OpenFuhyo1: return ReturnScreen("OpenFuhyo1");
        case Command::OpenFuhyo2: return ReturnScreen("OpenFuhyo2");
        case Command::OpenFuhyo2_2: return ReturnScreen("OpenFuhyo2_2");
        case Command::OpenFuhyo4: return ReturnScreen("OpenFuhyo4");
        case Command::OpenFuhyo5: return ReturnScreen("OpenFuhyo5");
        case Command::OpenFuhyo5_2: return ReturnScreen("OpenFuhyo5_2");
        // Meant for OpenMeisai, but it takes every other id too, so a new command routed to
        // OnOpenSibling needs its own case. A refund return of a corporation gives
        // OpenKampuMeisai_hojin; with no data set the name is OpenShiireKojo_kojin.
        default:
            return ReturnScreen(IsRefundReturn() ? "OpenKampuMeisai" : "OpenShiireKojo") +
                   (IsCorporation() ? "_hojin" : "_kojin");
    }
}

}  // namespace

CommandMap CKorvashWindowBase::Commands() {
    using Window = CKorvashWindowBase;
    // OnUpdate rows answer whether a command is available and OnCommand rows run it. The Can...
    // methods are virtual, so a row calls the override of the derived form. The table is built
    // once and shared by all windows of the class.
    static const CommandMapEntry kRows[] = {
        OnUpdate(Command::OpenKihonJoho, &Window::CanOpenKihonJoho),
        OnUpdate(Command::OpenKisoData, &Window::CanOpenKisoData),
        OnUpdate(Command::Preview, &Window::CanPreview),
        OnUpdate(Command::Print, &Window::CanPrint),
        OnUpdate(Command::Overwrite, &Window::QueryOverwriteState),
        OnCommand(Command::OpenKisoData, &Window::OnOpenKisoData),
        OnCommand(Command::OpenKihonJoho, &Window::OnOpenSibling),
        OnCommand(Command::Preview, &Window::OnPreview),
        OnCommand(Command::Print, &Window::OnPrint),
        OnCommand(Command::Overwrite, &Window::OnOverwriteCommand),
        OnCommand(Command::OpenShinkokuSentaku, &Window::OnOpenSibling),
        OnCommand(Command::OpenShinkoku, &Window::OnOpenSibling),
        OnCommand(Command::OpenFuhyo1, &Window::OnOpenSibling),
        OnCommand(Command::OpenFuhyo2, &Window::OnOpenSibling),
        OnCommand(Command::OpenFuhyo2_2, &Window::OnOpenSibling),
        OnCommand(Command::OpenFuhyo4, &Window::OnOpenSibling),
        OnCommand(Command::OpenFuhyo5, &Window::OnOpenSibling),
        OnCommand(Command::OpenFuhyo5_2, &Window::OnOpenSibling),
        OnCommand(Command::OpenMeisai, &Window::OnOpenSibling),
        OnControl(kOverwriteCheck, Event::Click, &Window::OnToggleOverwrite),
    };
    return kRows;
}

bool CKorvashWindowBase::HasCommandHandler(const CommandMessage& message) {
    // The family's rows are tried first, then the base class; DispatchCommand must look in the
    // same places, or a command would be announced and not run.
    return HasMatchingRow(Commands(), message) || NCWindowBase::HasCommandHandler(message);
}

bool CKorvashWindowBase::DispatchCommand(const CommandMessage& message, int* result) {
    // The filter comes first: a command that it takes up reaches no handler. After that the first
    // taker ends the search.
    return FilterPermittedCommand(message, result) || RunMatchingRow(Commands(), *this, message, result) ||
           NCWindowBase::DispatchCommand(message, result);
}

bool CKorvashWindowBase::QueryOverwriteState(std::intptr_t menu) {
    // Without a menu only the enabled state is answered; the tick is for a menu item.
    if (menu) SetMenuItemChecked(reinterpret_cast<HMENU>(menu), Command::Overwrite, overwriteChecked_);
    return overwriteEnabled_;
}

// A click has changed the box by the time we hear of it; a key or a menu has not.
void CKorvashWindowBase::OnOverwriteCommand() {
    // The box is turned over first because OnToggleOverwrite reads the new state from the box, not
    // from overwriteChecked_: a ticked box is set to 0 and then read as 0.
    if (overwriteEnabled_) SetCheck(kOverwriteCheck, Variant(overwriteChecked_ ? 0 : 1));
    OnToggleOverwrite();
}

void CKorvashWindowBase::OnToggleOverwrite() {
    const auto box = QueryControl<INPKitCheckBox>(kOverwriteCheck);
    INPCommonSettings* collector = GetCommonSettings();
    int checked = 0;
    if (box && SUCCEEDED(box->GetCheck(&checked)) && Book() && collector) {
        // Changes left in the shared collector would otherwise be applied along with this one.
        collector->ClearChanges();
        // The Book knows which item is meant from the SetContext call in AfterValueChanged, so
        // only the state of the box is passed.
        if (Book()->ApplyContext(checked, collector)) ApplyCommonSettings(collector);
    }
    // The click took the focus to the check box; it goes back to the cell even when nothing could
    // be applied.
    RefocusLastItem();
}

// An entry that the kit refuses stays in its cell, and the page would carry the old value instead.
void CKorvashWindowBase::OnPrint() {
    // The lock lasts until the method returns, so it covers both the end of the edit and the
    // printing.
    const ModalOwnerLock lock(this);
    if (!EndCurrentEditRefused()) Print();
}

void CKorvashWindowBase::OnPreview() {
    // Held over the whole preview, as in OnPrint.
    const ModalOwnerLock lock(this);
    if (!EndCurrentEditRefused()) PrintPreview();
}

void CKorvashWindowBase::OnOpenKisoData() {
    // Without a reachable data set this answer is false, so the command is still sent to the host.
    if (!IsBasicDataUnavailable()) {
        InvokeHostCommand(ReturnScreen("OpenKisoData") + MethodSuffix());
        return;
    }
    const ModalOwnerLock lock(this);
    // The open edit is ended before the message appears; unlike in OnPrint, a refusal changes
    // nothing here.
    EndCurrentEdit();
    ShowMessageById(MessageKind::Information, CommonString::BasicDataUnavailable);
}

int CKorvashWindowBase::OnOpenSibling(const CommandMessage& message) {
    // One handler serves all the sibling screens; the command id alone picks the screen.
    InvokeHostCommand(SiblingCommand(message.commandId));
    return 0;
}

void CKorvashWindowBase::InvokeHostCommand(std::string_view command) {
    // The command is the add-in's name, a backslash and the screen with its suffix, such as
    // OpenShinkoku_kani. Without a host the request is dropped silently.
    if (Host()) Host()->InvokeCommand(Bstr(command), /*reserved=*/0);
}
