#include "print/settings/template_reader.h"

#include "print/settings/template_row.h"
#include "util/files/path.h"

std::string ExportSettingTemplateReaderBase::PathOf(const std::string& folder, const std::string& fileTitle) {
    return JoinPath(folder, fileTitle + ".TPL");
}

bool ExportSettingTemplateReaderBase::Open(const std::string& key, const std::string& folder,
                                           const std::string& fileTitle) {
    key_ = key;
    file_.emplace(CsvDialect{CsvSeparator::Comma, CsvQuote::None, CsvRuns::Separate});
    if (!file_->Open(PathOf(folder, fileTitle), FileMode::Read | FileMode::ShareRead)) file_.reset();
    return file_.has_value();
}

bool ExportSettingTemplateReaderBase::ReadRow(ICSVManager& row) {
    try {
        while (file_ && file_->ReadRecord(row) && !row.Fields().empty()) {
            if (IsTemplateRowOf(row.Fields(), key_)) return true;
        }
    } catch (const IFileException&) {
        // A file that cannot be read further ends here.
    }
    file_.reset();
    return false;
}

std::optional<PrintSettings> PrintSettingTemplateReader::ReadPrintSettings() {
    ICSVManager row;
    if (!ReadRow(row)) return std::nullopt;
    return SettingsFromTemplateRow(row.Fields());
}
