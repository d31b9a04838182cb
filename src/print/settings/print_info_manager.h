// The print-format manager of the forms. A form's formats come from the template the first time and from
// the print bundle afterwards; their settings are kept in the user's settings store.
#pragma once

#include <optional>

#include "base/com_ptr.h"
#include "print/settings/print_info_manager_base.h"
#include "suite/print_engine.h"

class PrintInfoManager : public PrintInfoManagerBase {
public:
    PrintInfoManager();
    ~PrintInfoManager() override;

    bool Initialize(HINSTANCE module, int titleId, int documentNameId, int bundleNameId, HWND owner,
                    bool resetRun) override;
    bool SelectFormat(int index) override;
    int FindCurrentFormat() const override;
    void LoadPrinterRecord() override;
    bool SaveSettings() override;

protected:
    TitleAndKeyword LoadTitleAndKeyword(HINSTANCE module, int id) const override;
    Bundle BuildBundlePath(HINSTANCE module, int id) const override;
    bool LoadFormats(bool resetRun) override;

private:
    // Why nothing can be printed, in words for the user; nothing when all is well.
    using Problem = std::optional<std::string>;

    bool OpenStore();
    Problem ListFormats();
    Problem ListBundleFormats();
    Problem ListTemplateFormats();
    Problem LoadCurrentFormat(bool resetRun);
    std::optional<std::vector<PrintSettings>> ReadTemplateRows() const;
    // Gives the store the template's rows of the format; false when the template cannot be read.
    bool SaveTemplateDefaults(const std::string& definitionName);
    // A store that cannot keep the row tells the user so itself.
    void SaveTemplateRow(PrintSettings row);
    PrintLayoutBlock WithCurrentPrinter(PrintLayoutBlock layout);
    // What the store keeps for the format, else the template's first settings for it: a store that cannot
    // keep them costs the user only the choices of the next run.
    std::optional<PrintLayoutBlock> LoadLayoutOrDefaults(const std::string& definitionName);
    bool LoadFormatSettings(const std::string& definitionName, bool resetRun);
    void PushDeviceSettings();
    void PullDeviceSettings();

    int FindFormat(std::string_view definitionName) const;
    std::optional<PrintLayoutBlock> LoadLayout(const std::string& definitionName) const;
    std::optional<PrinterMarginRecord> LoadMargins() const;
    PrintFormatKey FormatKey() const;
    PrintLayoutKey LayoutKey(std::string_view definitionName) const;
    PrintPrinterKey PrinterKey() const;

    bool sessionBegun_;
    ComPtr<IPrintSettingsStore> store_;
};
