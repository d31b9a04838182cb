/*
 * Runs the window of a form from its tables: opening it, binding cells to items, and following the
 * chosen edition. Initialize prepares the captions and opens the Book before it creates the inner
 * windows, and gives up with a message if either the Book or the layout fails. InitControls then
 * dresses the labels, the body and the tick lists, and sets up the selector where the form has
 * one. ApplySelectorLayout serves both that first display and each later change of edition, and is
 * where the control map and the captions are brought in line with the edition and the kind of
 * filer.
 */
#include "forms/common/form_window.h"

#include <algorithm>

#include "base/bstr.h"
#include "family/host_services.h"
#include "family/message_strings.h"
#include "family/window/korvash_sub_form_color_manager.h"
#include "forms/common/form_book.h"
#include "forms/common/form_tables.h"
#include "forms/common/print/form_print_book.h"
#include "suite/commands.h"
#include "uikit/window/cell_option_map.h"
#include "util/system/resource_module.h"
#include "util/text/format.h"

namespace {

constexpr int kFormHelpContext = 1030000;
constexpr int kLabelFontPercent = 125;
// The list type whose two options are a blank and a tick.
constexpr int kCheckListType = 3;

StyledCellText StyledText(const Caption& caption) {
    const Look& look = caption.look;
    return {caption.text,
            look.tags,
            {look.back, look.text, look.blankLine, look.top, look.bottom, look.left, look.right}};
}

}  // namespace

CShohiZeiTodokedeN::CShohiZeiTodokedeN(const TodokedeFormInfo& form)
    : CKorvashTodokedeWindowBase(form.body.dialog, ModuleInstance(), ::WindowName(form)),
      form_(form),
      myNumberButtons_(CellNames(form.personalNumber.buttons)) {
    SetFocusedItem(form.itemBase);
    SetHelpContextId(kFormHelpContext);
    SetUISwitches(UISwitch::WindowOn);
    for (const auto& [cell, item] : CellItems(form)) {
        if (std::ranges::count(form.body.checkItems, item)) checkCells_.push_back(cell);
    }
    // Has to come last, since it makes a row for each name in myNumberButtons_ and checkCells_.
    BuildCommandMap();
}

void CShohiZeiTodokedeN::OpenTodokedeN(const TodokedeFormInfo& form, INPFAddInHost& host,
                                       const AddInCommand* command,
                                       ComPtr<CShohiZeiTodokedeN> (*createWindow)()) {
    const std::string name = ::WindowName(form);
    // The window's name is made from the form's number, so a form that is already open is brought
    // to the front instead of being opened twice.
    if (const HWND open = host.FindWindow(Bstr(name), /*reserved=*/0)) {
        host.ActivateWindow(open);
        return;
    }
    // Runs only for a form with personal-number buttons, and only when a new window is about to be
    // made.
    if (*form.personalNumber.buttons) {
        host.ExecuteCommand(Bstr("Tarvik.BaseInfoAddIn\\ExecMyNumberStartGuide"), /*reserved=*/0);
    }
    const auto window = createWindow();
    // Usage is recorded once the window stands, so neither a failed opening nor a return to an
    // open window counts.
    if (window && window->CreateChild(&host, name, command)) window->RecordScreenUsage(window->FormCode());
}

void CShohiZeiTodokedeN::BuildCommandMap() {
    using Window = CShohiZeiTodokedeN;
    commands_ = {
        OnUpdate(Command::ImportBaseInfo, &Window::CanImportBaseInfo),
        OnCommand(Command::ImportBaseInfo, &Window::OnImportBaseInfo),
        OnEvent(Event::ContextMenu, &Window::OnCellContextMenu),
        OnControl(kSelector, Event::SelectionConfirmed, &Window::OnFormSelectorChanged),
    };
    // The rows are given the characters of strings that the window itself owns. A row that keeps
    // the pointer stays good only while these two vectors are left unchanged.
    for (const std::string& button : myNumberButtons_) {
        commands_.push_back(OnControl(button.c_str(), Event::Click, &Window::OnMyNumberButton));
    }
    for (const std::string& cell : checkCells_) {
        commands_.push_back(OnControl(cell.c_str(), Event::ListCellChanged, &Window::OnListCellChanged));
    }
}

bool CShohiZeiTodokedeN::HasCommandHandler(const CommandMessage& message) {
    // Looks in the same places and in the same order as DispatchCommand: the form's own rows, then
    // the base. The two must stay alike, or a command could be reported as handled and then not
    // run.
    return HasMatchingRow(commands_, message) || CKorvashWindowBase::HasCommandHandler(message);
}

bool CShohiZeiTodokedeN::DispatchCommand(const CommandMessage& message, int* result) {
    return RunMatchingRow(commands_, *this, message, result) ||
           CKorvashWindowBase::DispatchCommand(message, result);
}

bool CShohiZeiTodokedeN::BuildControlMap() {
    // A map that is already filled is left alone. Filling it again would bind the cells that
    // ApplySelectorLayout has taken out because their group is hidden.
    if (!GetControlMap().empty()) return true;
    for (const auto& [cell, item] : CellItems(form_)) BindControl(cell, item, VT_BSTR);
    if (form_.selector.item != 0) BindControl(kSelector, form_.selector.item, VT_BSTR);
    return true;
}

// The framework tells the user of a step of its own that fails; a form tells of its own steps.
bool CShohiZeiTodokedeN::Initialize() {
    BuildCaptionCells();
    // OpenBook has already told the user why it failed, so only a failed layout needs a message
    // here.
    if (!OpenBook()) return false;
    UpdateCaption(CaptionId());
    const int header = form_.selector.item != 0 ? kSelectorHeaderDialog : kPlainHeaderDialog;
    if (CreateInnerWindows(header, kHeaderWindowId, form_.body.dialog, kBodyWindowId)) return true;
    TellNotOpened(LoadModuleString(ModuleInstance(), MessageString::FormNotLaidOut));
    return false;
}

bool CShohiZeiTodokedeN::OpenBook() {
    if (Book()) return true;
    auto book = CreateTodokedeNBook(form_);
    if (!book) {
        TellNotOpened(LoadModuleString(ModuleInstance(), MessageString::FormBookNotMade));
        return false;
    }
    // The window gets the Book only once it is open. One that does not open stays local, is asked
    // for its last error, and is let go on return.
    if (book->Open(AccessMode::Edit, /*activate=*/1)) {
        SetBook(std::move(book));
        return true;
    }
    int code = 0;
    Bstr reason;
    const std::string told = book->TakeLastError(&code, reason.Put()) ? reason.Text() : "";
    // A store that gives no reason, or a neighbour that the Book could not reach, leaves only our own words.
    TellNotOpened(told.empty() ? LoadModuleString(ModuleInstance(), MessageString::FormDataNotOpened) : told);
    return false;
}

// The caption may not be set yet, and without the common resource library it has no text.
void CShohiZeiTodokedeN::TellNotOpened(const std::string& reason) {
    std::string title = GetResourceObject()->LoadString(OpenErrorCaptionId());
    if (title.empty()) title = GetCaptionText();
    if (title.empty()) {
        title = LoadModuleString(ModuleInstance(), DocumentNameId());
        // The document name may run over several lines, of which the title takes the first:
        // "Notice\nSecond line" becomes "Notice". Without a line break find gives npos, which
        // erase would answer with an exception; min turns it into the size, and nothing is erased.
        title.erase(std::min(title.find('\n'), title.size()));
    }
    ShowMessageBox(MessageKind::Error, title, reason);
}

void CShohiZeiTodokedeN::BuildCaptionCells() {
    // These captions hold whatever the edition. ApplySelectorLayout later writes the changes for
    // an edition over them.
    for (const auto& [cell, caption] : CellCaptions(form_)) Captions()[cell] = StyledText(caption);
}

void CShohiZeiTodokedeN::InitControls() {
    CKorvashWindowBase::InitControls();
    for (int ordinal = 1; ordinal <= form_.body.labelCount; ++ordinal) {
        const std::string label = LabelName(form_, ordinal);
        SetLabelValue(label, kLabelFontPercent);
        GetColorTableHandler().ApplyToLabel(label);
    }
    for (const auto& [item, list] : form_.body.listItems) SetItemLabelOverride(item, list);
    SetupBodyColors();
    SetupListCells();
    if (form_.selector.item != 0) {
        SetupSelector();
        // Has to be called here once: BuildControlMap has bound the cells of every edition, and
        // OnFormSelectorChanged does nothing while the choice equals the current edition.
        ApplySelectorLayout(Edition());
    }
}

void CShohiZeiTodokedeN::SetupSelector() {
    const int versionCase = VersionCase();
    SetupFormSelector(form_.selector.item, EditionListOf(form_, versionCase), versionCase);
    const auto book = QueryBook<ITodokedePastVerCheckBook>();
    // The Book's GetValue quietly gives the newest offered edition for a stored one that the list
    // lacks, while IsStoredEditionOffered looks at the store itself. With 3 stored and a list of
    // 5, 6 and 7, the window follows 7, and this message is what tells the user so.
    if (versionCase != 0 && book && !book->IsStoredEditionOffered()) {
        TellLater(
            Substitute(LoadModuleString(ModuleInstance(), kUnofferedEditionString), {SelectedEditionName()}));
    }
}

int CShohiZeiTodokedeN::VersionCase() const {
    const auto book = QueryBook<ITodokedePastVerCheckBook>();
    // A Book that does not offer the interface counts like one without a version case, which also
    // keeps the message in SetupSelector away.
    return book ? book->CheckPastVer(form_.selector.versionQuery) : 0;
}

void CShohiZeiTodokedeN::SetupBodyColors() {
    CKorvashSubFormColorManager colors(*this);
    colors.SetupColors();
    for (int ordinal = 1; ordinal <= form_.body.coloredBodyCount; ++ordinal) {
        colors.ApplyToLayout(QueryLayoutControl(BodyName(form_, ordinal)).Get());
    }
}

void CShohiZeiTodokedeN::SetupListCells() {
    // LoadItemValue turns values into entries by the same list type, so the two must keep using
    // the same constant.
    const CellOptionMap options(kCheckListType);
    for (const std::string& cell : checkCells_) {
        if (const auto list = QueryListCell(cell)) options.FillList(*list);
    }
}

void CShohiZeiTodokedeN::ApplySelectorLayout(int edition) {
    const std::string body = BodyName(form_);
    if (!QueryLayoutControl(body)) return;

    const bool corporation = IsCorporation();
    const auto items = CellItems(form_);
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    // Cells that belong to no group are not in this map and keep the binding from BuildControlMap.
    for (const auto& [cell, shows] : SwitchedCells(form_, edition, corporation)) {
        (shows ? shown : hidden).push_back(cell);
        // An item with cells in several layouts is bound only to the one that shows.
        MutableControlMap().erase(cell);
        // A group may also name cells without an item. These are shown or hidden like the others
        // but never bound.
        if (shows && items.contains(cell)) BindControl(cell, items.at(cell), VT_BSTR);
    }
    DeactivateCells(body, hidden);
    SetCellsActive(body, shown, /*active=*/true);

    // Nothing puts a caption back when its condition ceases to hold. If only edition 2 had a row,
    // going from 2 to 1 would leave the text of 2 standing, so the other editions need a row of
    // their own.
    for (const auto& [when, caption] : form_.body.captionChanges) {
        if (when.Holds(edition, corporation)) Captions()[caption.cell] = StyledText(caption);
    }
    if (const auto controls = GetControls()) controls->SetInnerWindow(GetItemHandle(kBodyWindowId));
    // Comes after the bindings and captions are settled, so that the body is refreshed with both.
    RefreshControl(body);
}

void CShohiZeiTodokedeN::OnFormSelectorChanged() {
    Variant chosen;
    if (!Book() || !GetComboValue(kSelector, chosen) || chosen.IsEmpty() || chosen.ToInt() == Edition())
        return;
    // If the edition cannot be written, the selector goes back to the current one and the layout
    // is left alone, so that selector and body still agree.
    if (!WriteItem(form_.selector.item, /*index=*/0, chosen, GetCommonSettings())) {
        SelectComboValue(kSelector, Edition());
        return;
    }
    // The order matters: which cells show must be settled before the kit lays them out anew, and
    // the window is then fitted to the result.
    ApplySelectorLayout(chosen.ToInt());
    Kit()->Relayout();
    FitWindowToLayout();
    if (const HWND body = Kit()->GetChildWindow(Bstr(kBodyAnchor))) {
        // Erasing the background as well clears what cells that are now hidden had drawn.
        InvalidateRect(body, /*lpRect=*/nullptr, /*bErase=*/TRUE);
    }
}

bool CShohiZeiTodokedeN::LoadItemValue(const ControlEventInfo& event, bool wantPosition, Variant& value,
                                       INPKitCell* cell) {
    if (!CKorvashTodokedeWindowBase::LoadItemValue(event, wantPosition, value, cell)) return false;
    // Any value other than 0 counts as ticked, so 5 shows like 1, and the list of two options has
    // an entry for whatever the store holds.
    if (std::ranges::count(form_.body.checkItems, event.item)) {
        // An item that was never set shows as not ticked.
        value = Variant(value.ToInt() != 0 ? 1 : 0);
        CellOptionMap(kCheckListType).ApplyToValue(wantPosition, value, cell);
    }
    return true;
}

void CShohiZeiTodokedeN::AdjustItemValueInfo(int item, ItemValueInfo& info) {
    if (std::ranges::count(form_.body.ungroupedItems, item)) info.groupFlag = 0;
}

// What is typed is what prints.
std::optional<std::string> CShohiZeiTodokedeN::RefusalOf(int item, const Variant& value) {
    // An empty value is never refused, so a cell can always be cleared.
    if (value.IsEmpty()) return std::nullopt;
    const double number = value.ToDouble();
    const PrintedNumber* format = MisprintingFormat(form_, item, number, Exactness::Whole);
    if (!format) return std::nullopt;
    // A minus sign that the format cannot print gets a message of its own, since naming the number
    // of digits would not explain the refusal.
    if (number < 0 && !(format->flags & NumberFormat::MinusSign))
        return LoadModuleString(ModuleInstance(), MessageString::UnsignedNumber);
    // The format's digits include its decimals, so the message gets the difference: 14 and 0 for
    // kAmount, 3 and 2 for a format of 5 digits with 2 decimals.
    return Substitute(LoadModuleString(ModuleInstance(), MessageString::UnprintableNumber),
                      {std::to_string(format->digits - format->decimals), std::to_string(format->decimals)});
}

void CShohiZeiTodokedeN::OnActivate(bool first, bool deactivating) {
    if (!deactivating && Book()) {
        // Coming to the front, the window takes over what the Book reports as changed in the
        // meantime. The collector is cleared whether or not there was anything to apply, so that
        // the next activation starts from an empty one. Without a collector the masks are still
        // refreshed.
        if (INPCommonSettings* collector = GetCommonSettings()) {
            if (Book()->NotifyChangedItems(collector)) ApplyCommonSettings(collector);
            collector->ClearChanges();
        }
        OnRefresh();
    }
    CKorvashTodokedeWindowBase::OnActivate(first, deactivating);
}

void CShohiZeiTodokedeN::OnRefresh() {
    const PersonalNumberInfo& personal = form_.personalNumber;
    // The masks matter only where the form names such cells and the filer's own number is asked
    // for: that of an individual, or of anyone when anyFiler is set.
    if (*personal.masks && (personal.anyFiler || IsIndividual())) RefreshMyNumberMasks();
}

void CShohiZeiTodokedeN::OnMyNumberButton() {
    // What is still being typed is committed before the personal-number screen opens. The masks
    // are redone only when that call reports success.
    CommitFocusedCell();
    if (OpenKojinBango()) RefreshMyNumberMasks();
}

void CShohiZeiTodokedeN::RefreshMyNumberMasks() {
    // Each cell's caption is updated first, and the body is then refreshed once for all of them.
    for (const std::string& cell : CellNames(form_.personalNumber.masks)) UpdateMyNumberCaption(cell);
    RefreshControl(BodyName(form_));
}
