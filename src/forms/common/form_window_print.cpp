// The print and preview commands of a CShohiZeiTodokedeN.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/module.h"
#include "family/book/book_values.h"
#include "family/host_services.h"
#include "family/message_strings.h"
#include "forms/common/form_window.h"
#include "forms/common/print/form_print.h"
#include "forms/common/print/unprintable_values.h"
#include "print/dialogs/korvash_print_dialog.h"
#include "print/dialogs/korvash_print_preview.h"
#include "print/settings/print_info_manager.h"
#include "suite/commands.h"
#include "uikit/window/modal_owner_lock.h"
#include "util/system/message_box.h"
#include "util/system/resource_module.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

constexpr int kPrintHelpContext = 1030100;
constexpr int kOptionHelpContext = 1030200;
// A form's print code is its form code and this.
constexpr int kPrintCodeOffset = 100;
// Of a value that the message names; a stored text may be of any length.
constexpr std::size_t kNamedValueBytes = 40;
constexpr char kCutMark[] = "…";

// The lines of the cells that a print stop names, by what the user can do about them.
struct NamedCells {
    std::vector<std::string> toType;
    std::vector<std::string> fixed;
};

// As many cells as a message box shows, and how many more there are.
std::string UnprintableMessage(const NamedCells& cells) {
    const auto text = [](int id) { return LoadModuleString(ModuleInstance(), id); };
    const std::pair<std::string, const std::vector<std::string>*> parts[] = {
        {text(MessageString::UnprintableValuesToType), &cells.toType},
        {text(MessageString::UnprintableValuesFixed), &cells.fixed},
    };
    const std::string whole = text(MessageString::UnprintableValues);
    const std::string more = text(MessageString::MoreUnprintableValues);
    const std::size_t count = cells.toType.size() + cells.fixed.size();

    const auto naming = [&](std::size_t named) {
        std::string body;
        std::size_t left = named;
        for (const auto& [part, lines] : parts) {
            const std::size_t taken = std::min(left, lines->size());
            if (taken == 0) continue;
            left -= taken;
            std::string listed;
            for (std::size_t i = 0; i < taken; ++i) listed += (i ? "\n" : "") + (*lines)[i];
            body += (body.empty() ? "" : "\n") + Substitute(part, {listed});
        }
        if (named < count) body += "\n" + Substitute(more, {std::to_string(count - named)});
        return Substitute(whole, {body});
    };
    std::size_t named = count;
    std::string message = naming(named);
    while (named > 0 && message.size() > kLongestMessage) message = naming(--named);
    return message;
}

}  // namespace

void CShohiZeiTodokedeN::Print() {
    const auto manager = BeginPrintRun();
    const auto engine = manager ? CreatePrintEngine() : nullptr;
    if (!engine) return;

    const ModalOwnerLock lock(this);
    const int result = RunPrintDialog(*manager, engine->GetResourceModule());
    if (result != DialogResult::Cancel) manager->SaveSettings();
    resetPrintSettings_ = result == DialogResult::Ok || !form_.print.cancelKeepsRunSettings;
    if (result == DialogResult::Ok) RunPrintJob(*manager);
    if (result == DialogResult::Preview) HandOverTo(Command::Preview);
}

void CShohiZeiTodokedeN::PrintPreview() {
    const auto manager = BeginPrintRun();
    if (!manager) return;
    const auto job = CreatePrintJob(FindHostWindow(), *manager);
    const auto engine = job->PreparePreview() ? CreatePrintEngine() : nullptr;
    if (!engine) return;

    const ModalOwnerLock lock(this);
    const int result =
        KorvashPrintPreview(engine->GetResourceModule(), manager->Settings(), GetRFDSearchPath(),
                            manager->Printers(), job->GetProvider(), job->GetRWController())
            .DoModal(Host());
    if (form_.print.previewSavesSettings) manager->SaveSettings();
    resetPrintSettings_ = true;
    if (result == DialogResult::Print) HandOverTo(Command::Print);
}

int CShohiZeiTodokedeN::DocumentNameId() const {
    return form_.print.documentNameId != 0 ? form_.print.documentNameId : form_.print.titleId;
}

// Null when the user or the manager has stopped the run.
std::unique_ptr<PrintInfoManager> CShohiZeiTodokedeN::BeginPrintRun() {
    // The command has just left a cell whose entry was refused. Its page would show the old value that the
    // user typed over, and the reason would open over the dialog or the preview: the user mends it first.
    if (TellWarning()) return nullptr;
    if (!Book() || ConfirmFormVersion() || !PassesValueCheck()) return nullptr;
    // Unread, the number would be taken for none, and its boxes would print empty.
    if (MayPrintPersonalNumber() && !CanReadMyNumber()) return nullptr;
    if (!std::exchange(skipNumberCheckOnce_, false) && !PassesNumberCheck()) return nullptr;

    auto manager = std::make_unique<PrintInfoManager>();
    if (!manager->Initialize(ModuleInstance(), form_.print.titleId, DocumentNameId(), kPrintBundleNameString,
                             FindHostWindow(), resetPrintSettings_)) {
        return nullptr;
    }
    if (form_.print.reportTitleId != 0) {
        CopyMbcs(manager->Settings().layout.reportTitle,
                 LoadModuleString(ModuleInstance(), form_.print.reportTitleId));
    }
    return manager;
}

int CShohiZeiTodokedeN::GetSubmissionYear() const { return ReadDatePart(*Book(), form_.itemBase); }

int CShohiZeiTodokedeN::GetSubmissionMonth() const { return ReadDatePart(*Book(), form_.itemBase + 1); }

bool CShohiZeiTodokedeN::ConfirmFormVersion() {
    return form_.selector.item != 0 &&
           CheckFormVersionDate(GetSubmissionYear(), GetSubmissionMonth(), Edition(), VersionCase());
}

// Told all at once, so that the user mends them before the number is checked or the print dialog opens;
// only the question of the edition comes earlier.
bool CShohiZeiTodokedeN::PassesValueCheck() {
    const auto unprintable = UnprintableValues(form_, *Book(), Edition(), IsCorporation());
    if (unprintable.empty()) return true;
    NamedCells named;
    // The focus goes to the first cell that can be typed again, or else to the first named.
    std::optional<std::string> first, firstToType;
    for (const auto& [item, value, readOnly] : unprintable) {
        const auto cells = NamesBoundTo(GetControlMap(), item);
        const std::string cell = cells.empty() ? std::to_string(item) : cells.front();
        if (!cells.empty()) {
            if (!first) first = cell;
            if (!firstToType && !readOnly) firstToType = cell;
        }
        const std::string shown = CutMbcs(value, kNamedValueBytes);
        (readOnly ? named.fixed : named.toType)
            .push_back(Format("欄%s：%s%s", cell.c_str(), shown.c_str(),
                              shown.size() < value.size() ? kCutMark : ""));
    }
    ShowMessageWithCaption(MessageKind::Warning, UnprintableMessage(named));
    if (const auto& cell = firstToType ? firstToType : first) FocusControl(*cell);
    return false;
}

bool CShohiZeiTodokedeN::PassesNumberCheck() {
    const NumberCheckInfo& check = form_.numberCheck;
    const int edition = Edition();
    if (!check.asked.Holds(edition)) return true;

    const auto result =
        ValidateHojinBangoBeforePrint(check.mode, check.asEdition != 0 ? check.asEdition : edition);
    if (result == NumberCheckResult::GoOn) {
        // The number may just have been cleared.
        for (const NumberCell& number : check.cells) RefreshControl(number.cell);
        return true;
    }
    const NumberCell* number = FirstThatHolds(check.cells, edition);
    if (number && (check.mode == NumberCheckMode::Corporate || IsCorporation())) FocusControl(number->cell);
    return false;
}

// Which template places the boxes is the page's affair, so this holds for every box that would answer.
bool CShohiZeiTodokedeN::MayPrintPersonalNumber() const {
    const int edition = Edition();
    const bool corporation = IsCorporation();
    const NumberCheckInfo& check = form_.numberCheck;
    const bool asked =
        check.asked.Holds(edition, corporation) && ChecksPersonalNumber(check.mode, corporation);
    return asked || std::ranges::any_of(form_.print.boxes, [&](const NumberBoxes& boxes) {
               return boxes.when.Holds(edition, corporation) &&
                      TakesPersonalNumber(boxes.source, corporation);
           });
}

int CShohiZeiTodokedeN::RunPrintDialog(PrintInfoManager& manager, HMODULE engineModule) {
    KorvashPrintDialog dialog(manager, engineModule);
    dialog.SetHelpContextId(kPrintHelpContext);
    dialog.SetOptionHelpContext(kOptionHelpContext);
    return dialog.DoModal(Host());
}

void CShohiZeiTodokedeN::RunPrintJob(PrintInfoManager& manager) {
    const auto job = CreatePrintJob(FindHostWindow(), manager);
    if (!job->PreparePrint() || !job->PrintAndLogUsage(FormCode() + kPrintCodeOffset)) return;

    // The page decides, not the edition: a template may leave out the boxes that the edition has.
    if (job->CarriedPersonalNumber()) {
        ShowMyNumberNotice();
        RecordMyNumberPrinted(form_.personalNumber.formLabel, /*carried=*/true);
    } else if (job->PlacedPersonalNumber() && IsIndividual()) {
        // An individual's page whose boxes stayed empty is recorded too, without the words that the number
        // is on it.
        RecordMyNumberPrinted(form_.personalNumber.formLabel, /*carried=*/false);
    }
}

// Posted, so that this run has let go of everything before the next begins.
void CShohiZeiTodokedeN::HandOverTo(int commandId) {
    resetPrintSettings_ = false;
    skipNumberCheckOnce_ = true;
    PostMessageA(FindHostWindow(), WM_COMMAND, commandId, /*lParam=*/0);
}
