// A print run of form 10_3 with the host's template, bundle and printers, and a store that starts empty.
#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <map>

#include "print/settings/print_info_manager.h"
#include "tests/support/message_boxes.h"
#include "tests/support/stand_in.h"

inline constexpr char kFilePrinter[] = "PostScript File";
inline constexpr char kFilePrinterPort[] = "C:\\spool\\printer.ps";

class MemoryStore : public ComObject<IPrintSettingsStore> {
public:
    int __stdcall Open() override { return opens; }
    int __stdcall LoadFormatList(const PrintFormatKey*, IPrintFormatList* list) override {
        return !records_.empty() && list->Add("any");
    }
    int __stdcall LoadCurrentFormat(const PrintFormatKey*, char* name) override {
        return !currentFormat.empty() && std::strcpy(name, currentFormat.c_str());
    }
    int __stdcall SaveCurrentFormat(const PrintFormatKey*, const char* name) override {
        currentFormat = name;
        return 1;
    }
    int __stdcall LoadLayout(const PrintLayoutKey* key, PrintLayoutBlock* layout) override {
        return Load(*key, *layout);
    }
    int __stdcall SaveLayout(const PrintLayoutKey* key, const PrintLayoutBlock* layout) override {
        return Save(*key, *layout);
    }
    int __stdcall LoadPrinterRecord(const PrintPrinterKey* key, PrinterMarginRecord* margins) override {
        return Load(*key, *margins);
    }
    int __stdcall SavePrinterRecord(const PrintPrinterKey* key, const PrinterMarginRecord* margins) override {
        return Save(*key, *margins);
    }

    void Forget(std::string_view definitionName) {
        std::erase_if(records_, [&](const auto& record) {
            return record.first.find(definitionName) != std::string::npos;
        });
    }

    bool opens = true;
    bool saves = true;
    std::string currentFormat;

private:
    static std::string Bytes(const auto& record) {
        return {reinterpret_cast<const char*>(&record), sizeof record};
    }
    bool Load(const auto& key, auto& record) {
        const auto found = records_.find(Bytes(key));
        return found != records_.end() && std::memcpy(&record, found->second.data(), sizeof record);
    }
    bool Save(const auto& key, const auto& record) {
        if (saves) records_[Bytes(key)] = Bytes(record);
        return saves;
    }

    std::map<std::string, std::string> records_;
};

class PrintRun : public testing::Test {
protected:
    // Strings of strings.rc.
    enum : int { Bundle = 600, MissingBundle = 601, Title = 624, UnknownTitle = 625 };
    enum Format : int { Plain, Government, Preprinted };

    // Ends the run before, if there is one.
    bool Begin(bool resetRun = true, int title = Title, int bundle = Bundle) {
        return manager_.emplace().InitializeSimple(ModuleInstance(), title, bundle, /*owner=*/nullptr,
                                                   resetRun);
    }
    PrintLayoutBlock& Layout() { return manager_->Settings().layout; }
    PrinterMarginRecord& Margins() { return manager_->Settings().margins; }

    MessageBoxes boxes_;
    ComPtr<MemoryStore> store_ = MakeCom<MemoryStore>();
    StandIn storeClass_{kPrintSettingsStoreClass, store_.Get()};
    std::optional<PrintInfoManager> manager_;
};
