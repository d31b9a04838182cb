// What the windows of the notification forms share: their Book, bars and menus, the import of the base
// information, the edition selector, and the questions and notes around a printout.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "family/edition_check.h"
#include "family/number_check.h"
#include "family/window/korvash_window_base.h"

class CKorvashTodokedeWindowBase : public CKorvashWindowBase {
public:
    CKorvashTodokedeWindowBase(int dialogId, HMODULE resourceModule, std::string windowName);

    // Closing the Book saves it; the user is told when that fails.
    void Terminate() override;
    bool OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    static constexpr int kHeaderWindowId = 101;
    static constexpr int kBodyWindowId = 102;
    static constexpr char kSelector[] = "FormSelector";
    static constexpr char kSelectorLabel[] = "FormSelectorLabel";

    HMENU CreateContextMenu() override;
    std::span<const ToolBarItem> GetToolBarItems() override;
    std::span<const ToolBarItem> GetRightToolBarItems() override;
    std::span<const FuncKeyInfo> GetFunctionKeyTable() override;
    IZeimuBookBase* Book() const override { return book_.Get(); }
    bool LoadItemValue(const ControlEventInfo& event, bool wantPosition, Variant& value,
                       INPKitCell* cell) override;
    bool StoreItemValue(const ControlEventInfo& event, Variant& value, ControlEventInfo& next, int key,
                        INPCommonSettings* settings) override;
    void OnCommitCell(int item, ControlKind kind, Variant& value, INPCommonSettings& collector) override;
    int ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text) override;

    // Between reading an item's attributes and giving them to its cell.
    virtual void AdjustItemValueInfo(int /*item*/, ItemValueInfo& /*info*/) {}
    // Names the form in a message.
    virtual std::string FormTitle() = 0;
    // For the user: why the form takes no such value for the item, before the Book is asked.
    virtual std::optional<std::string> RefusalOf(int /*item*/, const Variant& /*value*/) {
        return std::nullopt;
    }
    // An edit of the user's. A value that the form or the Book refuses is not stored, and the user is told
    // why once the edit has been left; the answer is then false.
    bool WriteItem(int item, int index, const Variant& value, INPCommonSettings* collector);
    // A refusal says why an edit was not stored; anything else is for the user to know.
    enum class Notice { Refusal, Other };
    // A warning that waits until the window has dealt with what it is doing, and that comes before any other
    // message. Each is told once, in the order they came.
    void TellLater(std::string text, Notice kind = Notice::Other);
    // Tells now the notices that wait; true when one of them was a refusal.
    bool TellWaitingNotices();

    void SetBook(ComPtr<IZeimuBookBase> book) { book_ = std::move(book); }
    template <class Interface>
    ComPtr<Interface> QueryBook() const {
        return book_.As<Interface>();
    }
    // 1 when the item cannot be read.
    int GetBookItemInt(int item) const;
    HWND FindHostWindow() const;

    // Handlers for the forms' command maps.
    bool CanImportBaseInfo() { return true; }
    void OnImportBaseInfo();
    int OnCellContextMenu(const CommandMessage& message);
    void OnListCellChanged();

    ComPtr<INPKitLayout> QueryLayoutControl(std::string_view name) const {
        return QueryControl<INPKitLayout>(name);
    }
    ComPtr<INPKitListCell> QueryListCell(std::string_view name) const {
        return QueryControl<INPKitListCell>(name);
    }
    void SetCellsActive(std::string_view layout, std::span<const std::string> cells, bool active);
    void DeactivateCells(std::string_view layout, std::span<const std::string> cells) {
        SetCellsActive(layout, cells, /*active=*/false);
    }

    // Fills the selector from the list, or hides it when only one edition is on offer.
    void SetupFormSelector(int item, int listId, int versionCase);
    // What the selector shows before "の様式"; empty without a selector.
    std::string SelectedEditionName() const;
    // True when the edition does not suit the month of filing and the user chose not to go on.
    bool CheckFormVersionDate(int heiseiYear, int month, int edition, int versionCase);

    NumberCheckResult ValidateHojinBangoBeforePrint(NumberCheckMode mode, int edition);

    // The personal number itself never reaches a window. One that cannot be read counts as none here.
    static bool IsMyNumberRegistered();
    // False, once the user has been told why, when the base information cannot give the number.
    bool CanReadMyNumber();
    void UpdateMyNumberCaption(const std::string& cellName);
    // True when the user confirmed the host's personal-number screen.
    bool OpenKojinBango();
    // For a printout whose page carried the personal number.
    void ShowMyNumberNotice();
    // For a printout whose page had the boxes of the personal number, filled or not.
    void RecordMyNumberPrinted(const char* formLabel, bool carried);

private:
    void ImportWithProgress();
    // A save that fails leaves its reason in the Book; a cancelled or failed import leaves none.
    void TellIfNotSaved();

    EditionCheck editionCheck_;
    std::string windowName_;
    ComPtr<IZeimuBookBase> book_;
    struct WaitingNotice {
        std::string text;
        Notice kind;
    };
    std::vector<WaitingNotice> waiting_;  // that the user has not been told yet
    bool telling_ = false;
};
