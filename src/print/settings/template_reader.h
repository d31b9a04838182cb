// Reads the rows of one form from a template file, which holds those of every form of a bundle.
#pragma once

#include <optional>
#include <string>

#include "suite/print_settings.h"
#include "util/files/csv_file.h"

class ExportSettingTemplateReaderBase {
public:
    virtual ~ExportSettingTemplateReaderBase() = default;

    static std::string PathOf(const std::string& folder, const std::string& fileTitle);
    // The key is the first column of the wanted rows.
    bool Open(const std::string& key, const std::string& folder, const std::string& fileTitle);

protected:
    // The next row of the key. An empty line ends the file.
    bool ReadRow(ICSVManager& row);

private:
    std::string key_;
    std::optional<ICSVFile> file_;
};

class PrintSettingTemplateReader : public ExportSettingTemplateReaderBase {
public:
    // Nothing when no row is left.
    std::optional<PrintSettings> ReadPrintSettings();
};
