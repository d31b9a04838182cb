#include "print/settings/print_info_manager.h"

#include <io.h>

#include <algorithm>

#include "family/host_services.h"
#include "print/print_texts.h"
#include "print/settings/print_interop_kit.h"
#include "print/settings/template_reader.h"
#include "util/files/path.h"
#include "util/system/message_box.h"
#include "util/system/resource_module.h"
#include "util/text/mbcs.h"

namespace {

constexpr char kNoSessionText[] = "印刷機能を開始できないため、印刷できません。";
constexpr char kNoSettingsText[] = "印刷の設定を読み書きできないため、印刷できません。";

std::string NoFormatText(const std::string& path) {
    return "この帳票の書式が見つからないため、印刷できません。\n" + path;
}

std::string UnreadableFileText(const std::string& path) {
    return "\"" + path + "\"\nが見つからないか、読み取り可能になっていないため、印刷できません。";
}

bool NotifySession(bool ended) {
    const auto object = CreateComObject<IUnknown>(kPrintSessionClass, CLSCTX_ALL);
    if (!object || FAILED(OleRun(object.Get()))) return false;
    const auto session = object.As<IPrintSession>();
    return session && SUCCEEDED(session->Notify(ended));
}

}  // namespace

PrintInfoManager::PrintInfoManager() : sessionBegun_(NotifySession(/*ended=*/false)) {}

PrintInfoManager::~PrintInfoManager() {
    if (sessionBegun_) NotifySession(/*ended=*/true);
}

bool PrintInfoManager::Initialize(HINSTANCE module, int titleId, int documentNameId, int bundleNameId,
                                  HWND owner, bool resetRun) {
    if (!sessionBegun_) {
        DisplayMessageBox(owner, kPrintCaption, kNoSessionText, MB_OK, MB_ICONERROR);
        return false;
    }
    return PrintInfoManagerBase::Initialize(module, titleId, documentNameId, bundleNameId, owner, resetRun);
}

PrintInfoManager::TitleAndKeyword PrintInfoManager::LoadTitleAndKeyword(HINSTANCE module, int id) const {
    const std::string text = LoadModuleString(module, id);
    const auto lineEnd = text.find('\n');
    return {text.substr(0, lineEnd), lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1)};
}

PrintInfoManager::Bundle PrintInfoManager::BuildBundlePath(HINSTANCE module, int id) const {
    const std::string name = LoadModuleString(module, id);
    return {"Print_" + name, JoinPath(GetRFDSearchPath(), name + ".rfb")};
}

bool PrintInfoManager::LoadFormats(bool resetRun) {
    formats_.clear();
    Problem problem = ListFormats();
    if (!problem) problem = LoadCurrentFormat(resetRun);
    if (problem) ShowError(*problem);
    return !problem;
}

bool PrintInfoManager::OpenStore() {
    if (store_) return true;
    store_ = CreateComObject<IPrintSettingsStore>(kPrintSettingsStoreClass);
    if (store_ && !store_->Open()) store_.Reset();
    return static_cast<bool>(store_);
}

PrintInfoManager::Problem PrintInfoManager::ListFormats() {
    if (!OpenStore()) return kNoSettingsText;
    const auto saved = CreateComObject<IPrintFormatList>(kPrintEngineClass);
    if (!saved) return kNoSettingsText;
    const PrintFormatKey key = FormatKey();
    const bool usedBefore = store_->LoadFormatList(&key, saved.Get()) == 1 && saved->GetCount() > 0;
    return usedBefore ? ListBundleFormats() : ListTemplateFormats();
}

PrintInfoManager::Problem PrintInfoManager::ListBundleFormats() {
    if (_access(bundle_.path.c_str(), R_OK) != 0) return UnreadableFileText(bundle_.path);
    const PrintInteropKit kit;
    if (!kit.IsLoaded()) return UnreadableFileText(PrintInteropKit::LibraryPath());

    for (const std::string& file : kit.ListDefinitions(bundle_.path, form_.keyword, GetRFDSearchPath())) {
        const int period = FindCharMbcs(file, '.');
        if (period < 0) break;
        const std::string name = file.substr(0, period);
        auto layout = LoadLayout(name);
        if (!layout && SaveTemplateDefaults(name)) {
            layout = LoadLayoutOrDefaults(name);
            if (!layout) break;
        }
        formats_.push_back({name, layout ? ReadFixedText(layout->paperText) : ""});
    }
    if (formats_.empty()) return NoFormatText(bundle_.path);
    return std::nullopt;
}

PrintInfoManager::Problem PrintInfoManager::ListTemplateFormats() {
    const auto rows = ReadTemplateRows();
    const std::string path = PrintSettingTemplateReader::PathOf(GetTPLSearchPath(), bundle_.name);
    if (!rows) return UnreadableFileText(path);
    if (rows->empty()) return NoFormatText(path);
    // A store that cannot keep a row tells the user so itself, and this run takes the row as it is.
    for (const PrintSettings& row : *rows) {
        formats_.push_back({row.definitionName, row.layout.paperText});
        SaveTemplateRow(row);
    }
    // Making a kit sets the library's colour mode, as a listing from the bundle does.
    const PrintInteropKit kit;
    return std::nullopt;
}

PrintInfoManager::Problem PrintInfoManager::LoadCurrentFormat(bool resetRun) {
    const PrintFormatKey key = FormatKey();
    char stored[sizeof PrintSettings::definitionName] = {};
    const int index = store_->LoadCurrentFormat(&key, stored) == 1 ? FindFormat(ReadFixedText(stored)) : 0;
    if (!LoadFormatSettings(formats_[std::max(index, 0)].definitionName, resetRun)) return kNoSettingsText;
    return std::nullopt;
}

std::optional<std::vector<PrintSettings>> PrintInfoManager::ReadTemplateRows() const {
    PrintSettingTemplateReader reader;
    if (!reader.Open(form_.title, GetTPLSearchPath(), bundle_.name)) return std::nullopt;
    std::vector<PrintSettings> rows;
    while (const auto row = reader.ReadPrintSettings()) rows.push_back(*row);
    return rows;
}

bool PrintInfoManager::SaveTemplateDefaults(const std::string& definitionName) {
    const auto rows = ReadTemplateRows();
    if (!rows) return false;
    for (const PrintSettings& row : *rows) {
        if (row.definitionName == definitionName) SaveTemplateRow(row);
    }
    return true;
}

void PrintInfoManager::SaveTemplateRow(PrintSettings row) {
    const PrintLayoutKey key = LayoutKey(row.definitionName);
    row.layout = WithCurrentPrinter(row.layout);
    store_->SaveLayout(&key, &row.layout);
}

PrintLayoutBlock PrintInfoManager::WithCurrentPrinter(PrintLayoutBlock layout) {
    CopyMbcs(layout.printerName, Printers().GetCurrentPrinterName());
    return layout;
}

std::optional<PrintLayoutBlock> PrintInfoManager::LoadLayoutOrDefaults(const std::string& definitionName) {
    if (auto stored = LoadLayout(definitionName)) return stored;
    const auto rows = ReadTemplateRows();
    if (!rows) return std::nullopt;
    const auto row = std::ranges::find_if(
        *rows, [&](const PrintSettings& each) { return definitionName == each.definitionName; });
    if (row == rows->end()) return std::nullopt;
    return WithCurrentPrinter(row->layout);
}

bool PrintInfoManager::LoadFormatSettings(const std::string& definitionName, bool resetRun) {
    const auto stored = LoadLayoutOrDefaults(definitionName);
    if (!stored) return false;
    CopyMbcs(Settings().definitionName, definitionName);
    PrintLayoutBlock& layout = Settings().layout;
    layout = *stored;
    Printers().SelectPrinterByName(ReadFixedText(layout.printerName));
    Settings().margins = LoadMargins().value_or(PrinterMarginRecord{
        DMBIN_AUTO, layout.baseMarginMode, layout.baseHorizontalMargin, layout.baseVerticalMargin});
    if (resetRun) layout.allPages = layout.pageFrom = layout.pageTo = layout.copies = 1;
    PushDeviceSettings();
    return true;
}

bool PrintInfoManager::SelectFormat(int index) {
    if (index < 0 || index >= std::ssize(formats_)) return false;
    return LoadFormatSettings(formats_[index].definitionName, /*resetRun=*/true);
}

int PrintInfoManager::FindCurrentFormat() const {
    return FindFormat(ReadFixedText(Settings().definitionName));
}

void PrintInfoManager::LoadPrinterRecord() {
    PrintSettings& settings = Settings();
    CopyMbcs(settings.layout.printerName, Printers().GetCurrentPrinterName());
    PrinterMarginRecord margins = LoadMargins().value_or(PrinterMarginRecord{
        .horizontalMargin = settings.layout.baseHorizontalMargin,
        .verticalMargin = settings.layout.baseVerticalMargin,
    });
    margins.marginMode = settings.margins.marginMode;
    settings.margins = margins;
    PushDeviceSettings();
}

bool PrintInfoManager::SaveSettings() {
    if (!store_) return false;
    PullDeviceSettings();
    const PrintSettings& settings = Settings();
    PrintFormatKey formatKey{};
    CopyMbcs(formatKey.title, ReadFixedText(settings.layout.formatKey));
    const PrintPrinterKey key = PrinterKey();
    return store_->SaveCurrentFormat(&formatKey, settings.definitionName) &&
           store_->SaveLayout(&key.layout, &settings.layout) &&
           store_->SavePrinterRecord(&key, &settings.margins) == 1;
}

void PrintInfoManager::PushDeviceSettings() {
    const PrintLayoutBlock& layout = Settings().layout;
    DEVMODEA& device = Printers().DeviceSettings();
    device.dmOrientation = layout.orientation;
    device.dmPaperSize = layout.paperCode;
    device.dmPaperLength = layout.paperLength;
    device.dmPaperWidth = layout.paperWidth;
    device.dmCopies = layout.copies;
    device.dmDefaultSource = Settings().margins.paperSource;
    device.dmColor = layout.color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
}

void PrintInfoManager::PullDeviceSettings() {
    PrintLayoutBlock& layout = Settings().layout;
    const DEVMODEA& device = Printers().DeviceSettings();
    layout.orientation = device.dmOrientation;
    layout.paperCode = device.dmPaperSize;
    layout.paperLength = device.dmPaperLength;
    layout.paperWidth = device.dmPaperWidth;
    layout.color = device.dmColor == DMCOLOR_COLOR;
    Settings().margins.paperSource = device.dmDefaultSource;
}

int PrintInfoManager::FindFormat(std::string_view definitionName) const {
    const auto found = std::ranges::find(formats_, definitionName, &PrintFormatRecord::definitionName);
    return found == formats_.end() ? -1 : found - formats_.begin();
}

std::optional<PrintLayoutBlock> PrintInfoManager::LoadLayout(const std::string& definitionName) const {
    const PrintLayoutKey key = LayoutKey(definitionName);
    PrintLayoutBlock layout{};
    if (store_->LoadLayout(&key, &layout) != 1) return std::nullopt;
    return layout;
}

std::optional<PrinterMarginRecord> PrintInfoManager::LoadMargins() const {
    const PrintPrinterKey key = PrinterKey();
    PrinterMarginRecord margins{};
    if (!store_ || store_->LoadPrinterRecord(&key, &margins) != 1) return std::nullopt;
    return margins;
}

PrintFormatKey PrintInfoManager::FormatKey() const {
    PrintFormatKey key{};
    CopyMbcs(key.title, form_.title);
    return key;
}

PrintLayoutKey PrintInfoManager::LayoutKey(std::string_view definitionName) const {
    PrintLayoutKey key{FormatKey()};
    CopyMbcs(key.definitionName, definitionName);
    return key;
}

PrintPrinterKey PrintInfoManager::PrinterKey() const {
    PrintPrinterKey key{LayoutKey(ReadFixedText(Settings().definitionName))};
    CopyMbcs(key.printerName, ReadFixedText(Settings().layout.printerName));
    return key;
}
