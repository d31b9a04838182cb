// What one print or preview run knows before its job starts: the form's titles, the printers, the form's
// print formats and the settings of the current one. A subclass says where they are kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "print/printers/printer_info.h"
#include "suite/print_settings.h"

struct PrintFormatRecord {
    std::string definitionName;
    std::string paperText;
};

class PrintInfoManagerBase {
public:
    PrintInfoManagerBase() = default;
    PrintInfoManagerBase(const PrintInfoManagerBase&) = delete;
    PrintInfoManagerBase& operator=(const PrintInfoManagerBase&) = delete;
    virtual ~PrintInfoManagerBase() = default;

    // The ids are strings of the module. With resetRun the page range and the copies start afresh. False
    // when nothing can be printed; the user has then been told why.
    virtual bool Initialize(HINSTANCE module, int titleId, int documentNameId, int bundleNameId, HWND owner,
                            bool resetRun);
    bool InitializeSimple(HINSTANCE module, int titleId, int bundleNameId, HWND owner, bool resetRun) {
        return Initialize(module, titleId, titleId, bundleNameId, owner, resetRun);
    }
    // Turns an initialized manager to another form of the bundle.
    bool Reset(int titleId, int documentNameId);
    bool Reset(int titleId) { return Reset(titleId, titleId); }
    void SetTitle(int titleId);

    virtual bool SelectFormat(int index) = 0;
    // -1 when the settings are those of no listed format.
    virtual int FindCurrentFormat() const = 0;
    // Takes the margins and the paper source that the current printer has for the current format.
    virtual void LoadPrinterRecord() = 0;
    virtual bool SaveSettings() = 0;

    const std::string& DocumentName() const { return documentName_; }
    const std::vector<PrintFormatRecord>& Formats() const { return formats_; }
    PrintSettings& Settings() { return settings_; }
    const PrintSettings& Settings() const { return settings_; }
    // Only after Initialize.
    PrinterInfo& Printers() { return *printers_; }

protected:
    struct TitleAndKeyword {
        std::string title;
        std::string keyword;  // under which the bundle lists the form's definitions
    };
    struct Bundle {
        std::string name;  // also the title of the template file
        std::string path;
    };

    virtual TitleAndKeyword LoadTitleAndKeyword(HINSTANCE module, int id) const = 0;
    virtual Bundle BuildBundlePath(HINSTANCE module, int id) const = 0;
    // Fills the list and the settings. Tells the user when it cannot.
    virtual bool LoadFormats(bool resetRun) = 0;

    void ShowError(const std::string& text) const;

    TitleAndKeyword form_;
    Bundle bundle_;
    std::vector<PrintFormatRecord> formats_;

private:
    void ResetSettings(int titleId, int documentNameId);

    HINSTANCE module_ = nullptr;
    HWND owner_ = nullptr;
    std::string documentName_;
    std::unique_ptr<PrinterInfo> printers_;
    PrintSettings settings_{};
};
