// The window of a form. It binds the body's cells to the Book's items, lays the body out for the chosen
// edition, and runs the print and preview commands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "family/window/todokede_window_base.h"
#include "forms/common/form_info.h"

class PrintInfoManager;
class TodokedeNPrint;

class CShohiZeiTodokedeN : public CKorvashTodokedeWindowBase {
public:
    explicit CShohiZeiTodokedeN(const TodokedeFormInfo& form);

    // Brings the form's window to the front, or makes one.
    static void OpenTodokedeN(const TodokedeFormInfo& form, INPFAddInHost& host, const AddInCommand* command,
                              ComPtr<CShohiZeiTodokedeN> (*createWindow)());

    bool Initialize() override;
    void InitControls() override;
    void OnActivate(bool first, bool deactivating) override;
    void OnRefresh() override;
    bool HasCommandHandler(const CommandMessage& message) override;
    bool DispatchCommand(const CommandMessage& message, int* result) override;

protected:
    bool BuildControlMap() override;
    bool LoadItemValue(const ControlEventInfo& event, bool wantPosition, Variant& value,
                       INPKitCell* cell) override;
    void AdjustItemValueInfo(int item, ItemValueInfo& info) override;
    std::optional<std::string> RefusalOf(int item, const Variant& value) override;
    std::string FormTitle() override { return GetResourceObject()->LoadString(CaptionId()); }
    void Print() override;
    void PrintPreview() override;

    virtual std::unique_ptr<TodokedeNPrint> CreatePrintJob(HWND owner, PrintInfoManager& manager) = 0;

    // For a form whose names and codes follow its edition or the date of the tax data. The usage record
    // of the screen takes it once the window is open.
    virtual int FormCode() const { return form_.formCode; }
    virtual int CaptionId() const { return form_.captionId; }
    virtual int OpenErrorCaptionId() const { return form_.captionId; }
    virtual int DocumentNameId() const;

    // 0 for a form without a selector.
    int Edition() const { return form_.selector.item != 0 ? GetBookItemInt(form_.selector.item) : 0; }

private:
    // The window and its body (form_window.cpp).
    void BuildCommandMap();
    bool OpenBook();
    void TellNotOpened(const std::string& reason);
    void BuildCaptionCells();
    void SetupSelector();
    void SetupBodyColors();
    void SetupListCells();
    void ApplySelectorLayout(int edition);
    void OnFormSelectorChanged();
    void OnMyNumberButton();
    void RefreshMyNumberMasks();
    int VersionCase() const;

    // Printing (form_window_print.cpp).
    std::unique_ptr<PrintInfoManager> BeginPrintRun();
    int GetSubmissionYear() const;
    int GetSubmissionMonth() const;
    // True when the user declined.
    bool ConfirmFormVersion();
    bool PassesValueCheck();
    bool PassesNumberCheck();
    bool MayPrintPersonalNumber() const;
    int RunPrintDialog(PrintInfoManager& manager, HMODULE engineModule);
    void RunPrintJob(PrintInfoManager& manager);
    void HandOverTo(int commandId);

    const TodokedeFormInfo& form_;
    const std::vector<std::string> myNumberButtons_;
    std::vector<std::string> checkCells_;
    std::vector<CommandMapEntry> commands_;  // its rows point at the names above
    // Both differ only for the run that the print dialog or the preview hands over to.
    bool resetPrintSettings_ = true;
    bool skipNumberCheckOnce_ = false;
};
