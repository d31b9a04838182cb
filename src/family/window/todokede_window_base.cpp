#include "family/window/todokede_window_base.h"

#include <algorithm>
#include <utility>

#include "base/bstr.h"
#include "base/handles.h"
#include "family/book/book_values.h"
#include "family/common_strings.h"
#include "family/host_services.h"
#include "family/marked_text.h"
#include "family/message_strings.h"
#include "suite/commands.h"
#include "uikit/native/menu_utils.h"
#include "uikit/window/kit_queries.h"
#include "uikit/window/modal_owner_lock.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

// Resources of the module.
constexpr int kWindowMenu = 102;
constexpr int kCellMenu = 103;
constexpr int kBlankCaption = 10025;
constexpr int kMaskedNumberCaption = 10037;

constexpr int kPrintedFormNote = 8;

// Posted to the window, which then tells the user what it could not tell at once.
constexpr char kTellNoticesMessage[] = "TodokedeTellNotices";

constexpr ToolBarItem kToolBar[] = {
    ToolButton(Command::ZoomOut, ToolBarItemType::DropDown),
    ToolButton(Command::ZoomIn, ToolBarItemType::DropDown),
    ToolButton(Command::FamilyTool),
    kToolSeparator,
    ToolButton(Command::OpenKihonJoho),
    ToolButton(Command::ImportBaseInfo),
};

constexpr ToolBarItem kRightToolBar[] = {
    ToolButton(Command::Preview),
    ToolButton(Command::Print),
    ToolButton(Command::Help),
    ToolButton(Command::Cancel),
};

constexpr FuncKeyInfo kFunctionKeys[] = {
    {VK_F1, Command::Help},
    {VK_F2, Command::EditCell},
    {VK_F3, Command::OpenKihonJoho},
    {VK_F4, Command::DropList},
    {VK_F5, Command::ImportBaseInfo},
    {VK_F6},
    {VK_F7},
    {VK_F8, Command::Overwrite},
    {VK_F9},
    {VK_F10, Command::Menu},
    {VK_F11, Command::Print},
    {VK_F12, Command::Preview},
};

// A kit may take a cell's text as a window takes its text, up to the first NUL, and may show a tab or a
// line break as it likes or not at all: a text comes with the marks by which a print stop names them.
void MarkUnprintableText(Variant& value) {
    if (value.vt != VT_BSTR || !value.bstrVal) return;
    const std::string text = ToAnsi(std::wstring_view(value.bstrVal, SysStringLen(value.bstrVal)));
    if (!FindUnprintableMbcs(text).empty()) value = Variant(MarkUnprintable(text));
}

}  // namespace

CKorvashTodokedeWindowBase::CKorvashTodokedeWindowBase(int dialogId, HMODULE resourceModule,
                                                       std::string windowName)
    : CKorvashWindowBase(dialogId, resourceModule), windowName_(std::move(windowName)) {}

void CKorvashTodokedeWindowBase::Terminate() {
    // Closing stores the edit in progress, and the window has gone before a notice posted to it arrives.
    TellWaitingNotices();
    if (book_ && !book_->Close()) TellIfNotSaved();
    book_.Reset();
}

bool CKorvashTodokedeWindowBase::OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                 LRESULT& result) {
    static const UINT tellNotices = RegisterWindowMessageA(kTellNoticesMessage);
    if (message != tellNotices)
        return CKorvashWindowBase::OnWindowMessage(window, message, wParam, lParam, result);
    TellWaitingNotices();
    result = 0;
    return true;
}

// An edit is stored as the focus leaves its cell or the window is deactivated, and a message box must not
// open in the middle of that, nor while the window is being made. A command that commits the edit in progress
// may store it twice, and its refusal is told once.
void CKorvashTodokedeWindowBase::TellLater(std::string text, Notice kind) {
    const bool posted = !waiting_.empty();
    if (std::ranges::any_of(waiting_, [&](const WaitingNotice& notice) {
            return notice.kind == kind && notice.text == text;
        })) {
        return;
    }
    waiting_.push_back({std::move(text), kind});
    if (!posted) PostMessageA(GetKitHWND(), RegisterWindowMessageA(kTellNoticesMessage), 0, 0);
}

// A question that follows the edit, such as one before a print, comes after the reason.
int CKorvashTodokedeWindowBase::ShowMessageBox(MessageKind kind, const std::string& caption,
                                               const std::string& text) {
    TellWaitingNotices();
    return CKorvashWindowBase::ShowMessageBox(kind, caption, text);
}

// A notice that comes while another is shown waits its turn behind those that came before it.
bool CKorvashTodokedeWindowBase::TellWaitingNotices() {
    if (telling_) return false;
    telling_ = true;
    const ScopeExit done([this] { telling_ = false; });
    bool refused = false;
    while (!waiting_.empty()) {
        const WaitingNotice notice = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        refused |= notice.kind == Notice::Refusal;
        ShowMessageWithCaption(MessageKind::Warning, notice.text);
    }
    return refused;
}

void CKorvashTodokedeWindowBase::TellIfNotSaved() {
    int code = 0;
    Bstr reason;
    if (!book_->TakeLastError(&code, reason.Put())) return;
    const std::string why = code == static_cast<int>(BookError::WriteRefused)
                                ? LoadModuleString(ModuleInstance(), MessageString::WriteRefused)
                                : reason.Text();
    std::string text = Substitute(LoadModuleString(ModuleInstance(), MessageString::NotSaved), {FormTitle()});
    if (!why.empty()) text += "\n\n" + why;
    ShowMessageWithCaption(MessageKind::Error, text);
}

HMENU CKorvashTodokedeWindowBase::CreateContextMenu() {
    UniqueMenu menu(CreatePopupMenu());
    if (!menu || !AppendMenuResource(menu.get(), kWindowMenu, /*separatorFirst=*/false, LayoutModule()))
        return nullptr;
    return menu.release();
}

std::span<const ToolBarItem> CKorvashTodokedeWindowBase::GetToolBarItems() { return kToolBar; }

std::span<const ToolBarItem> CKorvashTodokedeWindowBase::GetRightToolBarItems() { return kRightToolBar; }

std::span<const FuncKeyInfo> CKorvashTodokedeWindowBase::GetFunctionKeyTable() { return kFunctionKeys; }

bool CKorvashTodokedeWindowBase::LoadItemValue(const ControlEventInfo& event, bool, Variant& value,
                                               INPKitCell* cell) {
    ItemValueInfo info;
    const bool loaded =
        event.item != kNoItem && book_ && book_->GetValue(event.item, /*index=*/0, &value, &info);
    if (loaded) {
        AdjustItemValueInfo(event.item, info);
        ApplyItemValueInfo(info, cell);
        MarkUnprintableText(value);
    }
    ShowStyledCaption(event.name, value, cell);
    return loaded;
}

bool CKorvashTodokedeWindowBase::StoreItemValue(const ControlEventInfo& event, Variant& value,
                                                ControlEventInfo& next, int, INPCommonSettings* settings) {
    if (!book_) return true;
    if (event.item != kNoItem) {
        const bool written = WriteItem(event.item, event.index, value, settings);
        RaiseControlEvent(event);
        // The focus stays in the cell, which shows the old value again.
        if (!written) return false;
    }
    return next.item == kNoItem || book_->IsItemEnabled(&next.item, &next.index);
}

void CKorvashTodokedeWindowBase::OnCommitCell(int item, ControlKind, Variant& value,
                                              INPCommonSettings& collector) {
    if (book_) WriteItem(item, /*index=*/0, value, &collector);
}

bool CKorvashTodokedeWindowBase::WriteItem(int item, int index, const Variant& value,
                                           INPCommonSettings* collector) {
    std::optional<std::string> refusal = RefusalOf(item, value);
    if (!refusal && book_->SetValue(item, index, &value, collector, /*force=*/0)) return true;
    if (!refusal) {
        // The store's reason; a store that gives none still leaves the user knowing that nothing was kept.
        Bstr reason;
        int code = 0;
        if (book_->TakeLastError(&code, reason.Put())) refusal = reason.Text();
        if (refusal.value_or("").empty())
            refusal = LoadModuleString(ModuleInstance(), MessageString::EntryNotStored);
    }
    TellLater(std::move(*refusal), Notice::Refusal);
    return false;
}

int CKorvashTodokedeWindowBase::GetBookItemInt(int item) const {
    const auto value = book_ ? ReadBookItem(*book_, item) : std::nullopt;
    return value ? value->ToInt() : 1;
}

HWND CKorvashTodokedeWindowBase::FindHostWindow() const {
    return Host() ? Host()->FindWindow(Bstr(windowName_), /*reserved=*/0) : nullptr;
}

void CKorvashTodokedeWindowBase::OnImportBaseInfo() {
    const ModalOwnerLock lock(this);
    EndCurrentEdit();
    if (ShowMessageById(MessageKind::YesNo, CommonString::ImportQuestion) != IDYES) return;
    ImportWithProgress();
    RefocusLastItem();
}

void CKorvashTodokedeWindowBase::ImportWithProgress() {
    const auto progress = book_ ? CreateProgress() : nullptr;
    if (!progress) return;
    progress->SetStyle(0);
    if (!progress->Open()) return;
    const ScopeExit close([&progress] { progress->Close(); });

    INPCommonSettings* collector = GetCommonSettings();
    if (collector) collector->ClearChanges();
    // What was imported is in the store even when it was then cancelled or could not be saved, and the cells
    // must not go on showing the old values.
    if (!book_->ImportAndSave(collector)) {
        book_->NotifyChangedItems(collector);
        TellIfNotSaved();
    }
    ApplyCommonSettings(collector);
}

int CKorvashTodokedeWindowBase::OnCellContextMenu(const CommandMessage& message) {
    if (auto* request = static_cast<ContextMenuRequest*>(message.notifyData)) {
        AppendMenuResource(request->menu, kCellMenu, /*separatorFirst=*/false, LayoutModule());
        AddZoomMenuItems(request->menu, /*separatorFirst=*/true);
        request->filled = 1;
    }
    return 0;
}

void CKorvashTodokedeWindowBase::OnListCellChanged() {
    const auto focused = GetFocusedControl();
    const auto item = focused ? GetControlIdByName(KitNameOf(*focused->control)) : std::nullopt;
    if (!item || !book_) return;
    book_->TurnOnCheckItem(*item, /*index=*/0, GetCommonSettings());
    ApplyCommonSettings(GetCommonSettings());
}

void CKorvashTodokedeWindowBase::SetCellsActive(std::string_view layout, std::span<const std::string> cells,
                                                bool active) {
    const auto state = QueryLayoutControl(layout).As<INPKitCellState>();
    if (!state) return;
    for (const std::string& cell : cells)
        active ? state->ActivateCell(Bstr(cell)) : state->DeactivateCell(Bstr(cell));
}

void CKorvashTodokedeWindowBase::SetupFormSelector(int item, int listId, int versionCase) {
    if (versionCase == 0) {
        const int header = GetItemHandle(kHeaderWindowId);
        for (const char* name : {kSelectorLabel, kSelector}) SetControlState(header, name, /*visible=*/false);
        return;
    }
    BindCodeList(item, listId);
    RefreshControl(kSelector);
    GetColorTableHandler().ApplyToLabelAlt(kSelectorLabel);
}

bool CKorvashTodokedeWindowBase::CheckFormVersionDate(int heiseiYear, int month, int edition,
                                                      int versionCase) {
    if (!editionCheck_.ShouldAsk(heiseiYear, month, edition, versionCase)) return false;
    const std::string question = GetResourceObject()->LoadString(CommonString::EditionQuestion);
    return ShowMessageWithCaption(MessageKind::YesNoDefaultNo,
                                  Substitute(question, {SelectedEditionName()})) == IDNO;
}

std::string CKorvashTodokedeWindowBase::SelectedEditionName() const {
    const auto selector = QueryControl<INPKitFormSelector>(kSelector);
    int position = -1;
    Bstr entry;
    if (selector && SUCCEEDED(selector->GetCurSel(&position))) selector->GetItemText(position, entry.Put());
    const std::string text = entry.Text();
    return LeftMbcs(text, std::max(FindMbcs(text, "の様式"), 0));
}

NumberCheckResult CKorvashTodokedeWindowBase::ValidateHojinBangoBeforePrint(NumberCheckMode mode,
                                                                            int edition) {
    const auto book = QueryBook<ITodokedeValidateHojinBangoBook>();
    const AskUser ask = [this](int messageId, MessageKind kind) { return ShowMessageById(kind, messageId); };
    if (ChecksPersonalNumber(mode, IsCorporation())) {
        return CheckPersonalNumber(book.Get(), edition, IsMyNumberRegistered(), ask);
    }
    return book ? CheckCorporateNumber(*book, ask) : NumberCheckResult::GoOn;
}

bool CKorvashTodokedeWindowBase::IsMyNumberRegistered() {
    const auto reader = CreateBaseInfoReader();
    Bstr number;
    return reader && reader->GetPersonalNumber(number.Put()) && SysStringLen(number) > 0;
}

bool CKorvashTodokedeWindowBase::CanReadMyNumber() {
    const auto reader = CreateBaseInfoReader();
    Bstr number;
    // A missing service counts as no number registered.
    if (!reader || reader->GetPersonalNumber(number.Put())) return true;
    std::string reason = number.Text();
    // The host's reason is shown, but never a text that could be the number itself.
    if (reason.find_first_not_of("0123456789 ") == reason.npos) reason.clear();
    const std::string stopped = LoadModuleString(ModuleInstance(), MessageString::PersonalNumberUnreadable);
    ShowMessageWithCaption(MessageKind::Warning, reason.empty() ? stopped : reason + "\n\n" + stopped);
    return false;
}

void CKorvashTodokedeWindowBase::UpdateMyNumberCaption(const std::string& cellName) {
    Captions()[cellName].textId = IsMyNumberRegistered() ? kMaskedNumberCaption : kBlankCaption;
}

bool CKorvashTodokedeWindowBase::OpenKojinBango() {
    return Host() &&
           Host()->ExecuteCommand(Bstr("Tarvik.BaseInfoAddIn\\OpenKojinBango"), /*reserved=*/0) == 1;
}

void CKorvashTodokedeWindowBase::ShowMyNumberNotice() {
    ShowMessageById(MessageKind::Warning, CommonString::PersonalNumberNotice);
}

void CKorvashTodokedeWindowBase::RecordMyNumberPrinted(const char* formLabel, bool carried) {
    const auto writer = CreateBaseInfoNoteWriter();
    if (!writer) return;
    writer->SetDataSet(CurrentDataSetId());
    // The note is the only record that a personal number went to paper.
    if (!writer->WriteNote(kPrintedFormNote, formLabel, carried ? "個人番号の記載あり" : "")) {
        ShowMessageById(MessageKind::Warning, MessageString::PrintNoteNotWritten, ModuleInstance());
    }
}
