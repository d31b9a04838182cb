// The print and preview commands of a CShohiZeiTodokedeN.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/bstr.h"
#include "base/module.h"
#include "family/book/book_values.h"
#include "family/host_services.h"
#include "family/marked_text.h"
#include "family/message_strings.h"
#include "forms/common/form_tables.h"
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
// Of a caption that names a cell: a heading of several lines is named by its beginning.
constexpr std::size_t kNamedCaptionBytes = 60;

std::string ModuleText(int id) { return LoadModuleString(ModuleInstance(), id); }

// The lines of the cells that a print stop names, by what the user can do about them.
struct NamedCells {
    std::vector<std::string> toType;
    std::vector<std::string> fixed;
};

// As many cells of each part as a message box shows, and how many more each part has. The part that names
// more gives way first, so that neither is left out while the other is named at length.
std::string UnprintableMessage(const NamedCells& cells) {
    const std::pair<std::string, const std::vector<std::string>*> parts[] = {
        {ModuleText(MessageString::UnprintableValuesToType), &cells.toType},
        {ModuleText(MessageString::UnprintableValuesFixed), &cells.fixed},
    };
    const std::string whole = ModuleText(MessageString::UnprintableValues);
    const std::string more = ModuleText(MessageString::MoreUnprintableValues);

    std::size_t named[] = {cells.toType.size(), cells.fixed.size()};
    const auto naming = [&] {
        std::string body;
        for (std::size_t part = 0; part < std::size(parts); ++part) {
            const auto& [heading, lines] = parts[part];
            if (lines->empty()) continue;
            std::vector<std::string> listed(lines->begin(), lines->begin() + named[part]);
            if (named[part] < lines->size())
                listed.push_back(Substitute(more, {std::to_string(lines->size() - named[part])}));
            std::string joined;
            for (const std::string& line : listed) joined += (joined.empty() ? "" : "\n") + line;
            body += (body.empty() ? "" : "\n") + Substitute(heading, {joined});
        }
        return Substitute(whole, {body});
    };
    std::string message = naming();
    while (message.size() > kLongestMessage && (named[0] > 0 || named[1] > 0)) {
        --named[named[0] >= named[1] ? 0 : 1];
        message = naming();
    }
    return message;
}

std::string ShortCaption(const std::string& caption) {
    const std::string cut = CutMbcs(caption, kNamedCaptionBytes);
    return cut.size() < caption.size() ? cut + kCutMark : cut;
}

// The value as far as a message names it, each character that a message box would not show as it stands
// given by a mark, so that the user sees where it is.
std::string ShownValue(const std::string& value) {
    const std::string cut = CutMbcs(value, kNamedValueBytes);
    const std::string shown = MarkUnprintable(cut);
    return cut.size() < value.size() ? shown + kCutMark : shown;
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
    // What waits is told first, or it would open over the dialog or the preview. When the command has just
    // left a cell whose entry was refused, the page would show the old value that the user typed over: the
    // user mends it first.
    if (TellWaitingNotices()) return nullptr;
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
// only the question of the edition comes earlier. An item is named by the caption that the user reads beside
// its cell in the edition, or, where no cell shows it, by the line of the page that prints it; then the user
// can change it only where its value came from.
bool CShohiZeiTodokedeN::PassesValueCheck() {
    const int edition = Edition();
    const bool corporation = IsCorporation();
    const auto unprintable = UnprintableValues(form_, *Book(), edition, corporation);
    if (unprintable.empty()) return true;
    const auto switched = SwitchedCells(form_, edition, corporation);
    const auto shows = [&switched](const std::string& cell) {
        const auto row = switched.find(cell);
        return row == switched.end() || row->second;
    };
    // On one line, as the edition shows it now; empty for a blank caption or one that the edition hides.
    const auto captionText = [&](const std::string& cell) -> std::string {
        const auto caption = Captions().find(cell);
        if (caption == Captions().end() || caption->second.textId == 0 || !shows(cell)) return {};
        return OneLineCaption(ModuleText(caption->second.textId));
    };

    struct Named {
        std::string name;
        const ValueCaption* caption = nullptr;
        std::size_t place = 0;
        std::size_t shownPlace = 0;  // among the cells of the caption that the edition shows
        bool several = false;        // the caption covers other cells that the edition shows
        std::string line;            // what follows the name
        bool toType = false;
    };
    std::vector<Named> lines;
    // The focus goes to the first cell that can be typed again, or else to the first named.
    std::optional<std::string> first, firstToType;
    for (const auto& [item, value, readOnly] : unprintable) {
        const auto cells = NamesBoundTo(GetControlMap(), item);
        const auto cell = std::ranges::find_if(cells, shows);
        Named named{.line = "：" + ShownValue(value)};
        if (cell != cells.end()) {
            const auto [caption, place] = ValueCaptionOf(
                form_, *cell, [&](const std::string& name) { return !captionText(name).empty(); });
            named.caption = caption;
            named.place = place;
            if (caption) {
                const auto covered = CellNames(caption->cells);
                named.shownPlace = static_cast<std::size_t>(std::count_if(
                    covered.begin(), covered.begin() + static_cast<std::ptrdiff_t>(place), shows));
                named.several = std::ranges::count_if(covered, shows) > 1;
            }
            // Every cell of the tables has a caption; the cell's name only keeps the item from going unnamed.
            named.name = caption
                             ? ShortCaption((*caption->heading ? captionText(caption->heading) + " " : "") +
                                            captionText(caption->caption))
                             : Substitute(ModuleText(MessageString::NamedCell), {*cell});
            named.toType = !readOnly;
            if (!first) first = *cell;
            if (!firstToType && !readOnly) firstToType = *cell;
        } else {
            const PageLine line = PageLineOf(form_, edition, corporation, item);
            named.name = Substitute(ModuleText(MessageString::PageLine),
                                    {ModuleText(line.heading), std::to_string(line.line)});
        }
        lines.push_back(std::move(named));
    }

    NamedCells named;
    for (const Named& line : lines) {
        std::string name = line.name;
        if (line.caption) {
            // A cell of a caption that covers several is named with its part, such as 年 or 月, whether or
            // not another of them is named: the caption alone leaves the user to search them all.
            const bool shared = line.several || std::ranges::count_if(lines, [&](const Named& other) {
                                                    return other.caption && other.name == line.name;
                                                }) > 1;
            const auto parts = CellNames(line.caption->parts);
            const std::string part =
                line.place < parts.size()
                    ? captionText(parts[line.place])
                    : Substitute(ModuleText(MessageString::CellPlace), {std::to_string(line.shownPlace + 1)});
            name = shared ? Substitute(ModuleText(MessageString::NamedCellPart), {line.name, part})
                          : Substitute(ModuleText(MessageString::NamedCell), {line.name});
        }
        (line.toType ? named.toType : named.fixed).push_back(name + line.line);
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
