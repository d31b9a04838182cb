// Keeps the print settings in a company's folder, one small file to a record. A record that is damaged
// counts as not stored, and takes no other with it: the user is told which setting it was, and its file
// is kept beside the new one with ".damaged" added to its name. A record that cannot be written is told
// once, with the file and the reason, and the print goes on with the defaults.
#pragma once

#include <optional>
#include <string>

#include "base/com_object.h"
#include "suite/print_engine.h"

namespace engine {

class SettingsStore : public ComObject<IPrintSettingsStore> {
public:
    // The store of the company that is open in this process.
    SettingsStore();
    explicit SettingsStore(const std::wstring& companyFolder);

    int __stdcall Open() override;
    int __stdcall LoadFormatList(const PrintFormatKey* key, IPrintFormatList* list) override;
    int __stdcall LoadCurrentFormat(const PrintFormatKey* key, char* definitionName) override;
    int __stdcall LoadLayout(const PrintLayoutKey* key, PrintLayoutBlock* layout) override;
    int __stdcall LoadPrinterRecord(const PrintPrinterKey* key, PrinterMarginRecord* margins) override;
    int __stdcall SaveCurrentFormat(const PrintFormatKey* key, const char* definitionName) override;
    int __stdcall SaveLayout(const PrintLayoutKey* key, const PrintLayoutBlock* layout) override;
    int __stdcall SavePrinterRecord(const PrintPrinterKey* key, const PrinterMarginRecord* margins) override;

private:
    struct Stored {
        std::optional<std::string> value;  // nothing when no record can be read
        bool stuck = false;                // a damaged file that could not be set aside
    };

    template <class Key>
    Stored Read(const Key& key, std::size_t valueSize) const;
    bool SetAside(const std::wstring& path, const std::string& setting) const;
    // Once in a process for each company, whatever else goes wrong with its settings after.
    void TellOnce(const std::string& text) const;
    template <class Key, class Value>
    bool Load(const Key* key, Value* value) const;
    template <class Key, class Value>
    bool Save(const Key* key, const Value* value) const;

    std::wstring folder_;  // empty when there is no company
    std::string unmade_;   // why the folder could not be made, for the user
};

}  // namespace engine
