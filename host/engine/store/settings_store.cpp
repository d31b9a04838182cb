#include "host/engine/store/settings_store.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>

#include "base/bstr.h"
#include "base/guard.h"
#include "base/handles.h"
#include "host/common/company.h"
#include "host/common/host_files.h"
#include "host/engine/page/bundle.h"
#include "host/engine/print_error.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace engine {
namespace {

using DefinitionName = std::array<char, sizeof(PrintSettings::definitionName)>;

// Sixteen hexadecimal digits (FNV-1a).
std::string Digest(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
    return Format("%08x%08x", static_cast<unsigned>(hash >> 32), static_cast<unsigned>(hash));
}

// A key's texts, each with its terminator; what follows a terminator in the caller's array is no part
// of the key.
std::string KeyText(const PrintFormatKey& key) { return ReadFixedText(key.title) + '\0'; }
std::string KeyText(const PrintLayoutKey& key) {
    return KeyText(key.format).append(ReadFixedText(key.definitionName)) + '\0';
}
std::string KeyText(const PrintPrinterKey& key) {
    return KeyText(key.layout).append(ReadFixedText(key.printerName)) + '\0';
}

// Titles and printer names may hold characters that a file name may not.
std::string FileName(const PrintFormatKey& key) { return Digest(KeyText(key)) + ".current"; }
std::string FileName(const PrintPrinterKey& key) { return Digest(KeyText(key)) + ".margins"; }
std::string LayoutFileName(const PrintFormatKey& title, const std::string& rest) {
    return Digest(KeyText(title)) + "-" + rest + ".layout";
}
std::string FileName(const PrintLayoutKey& key) { return LayoutFileName(key.format, Digest(KeyText(key))); }

// A file holds the key, the value and the digest of both. This gives the first two.
std::optional<std::string> RecordIn(const std::string& bytes) {
    const std::size_t digestSize = Digest("").size();
    if (bytes.size() < digestSize) return std::nullopt;
    std::string record = bytes.substr(0, bytes.size() - digestSize);
    if (!bytes.ends_with(Digest(record))) return std::nullopt;
    return record;
}

// A record whose checksum holds may still be of no use to any print, as one written for other definitions
// may be.
template <class Key>
bool IsUsable(const Key&, std::string_view /*value*/) {
    return true;
}

// A print reads the page's definition from the bundle that the layout names, in the folder that the setup
// registers for the definitions. A bundle that is there but cannot be read is its own fault, which the
// print tells.
bool IsUsable(const PrintLayoutKey& key, std::string_view value) {
    PrintLayoutBlock layout;
    std::memcpy(&layout, value.data(), sizeof layout);
    const std::wstring bundle = HostDataPath(L"print\\" + ToWide(ReadFixedText(layout.bundleName)) + L".rfb");
    if (GetFileAttributesW(bundle.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    std::vector<BundleEntry> entries;
    try {
        entries = ReadBundle(ToAnsi(bundle));
    } catch (const PrintError&) {
        return true;
    }
    return std::ranges::count(entries, ReadFixedText(key.definitionName) + ".rfd",
                              &BundleEntry::definition) != 0;
}

// In the user's words, for the message that tells of a damaged record.
std::string Setting(const PrintFormatKey& key) {
    return "「" + ReadFixedText(key.title) + "」で選んでいた様式";
}
std::string Setting(const PrintLayoutKey& key) {
    return "「" + ReadFixedText(key.format.title) + "」の様式「" + ReadFixedText(key.definitionName) + "」";
}
std::string Setting(const PrintPrinterKey& key) {
    return Setting(key.layout) + "の、プリンター「" + ReadFixedText(key.printerName) + "」での給紙と余白";
}

void Warn(const std::string& text) {
    MessageBoxA(GetActiveWindow(), text.c_str(), "印刷", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// The folders whose settings this process has told that it cannot keep. Every print saves its settings,
// and the user needs to hear the cause only once.
std::set<std::wstring>& ToldFolders() {
    static std::set<std::wstring> folders;
    return folders;
}

constexpr char kNotKept[] = "印刷の設定を保存できないため、今回の設定は次の印刷に残りません。";

std::wstring OpenCompanyFolder() {
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    return company ? company->Folder() : L"";
}

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(OpenCompanyFolder()) {}

SettingsStore::SettingsStore(const std::wstring& companyFolder)
    : folder_(companyFolder.empty() ? L"" : companyFolder + L"\\print-settings\\") {}

void SettingsStore::TellOnce(const std::string& text) const {
    if (ToldFolders().insert(folder_).second) Warn(text);
}

// The user learns what was lost, and the file stays for whoever wants to see what it held. False when it
// cannot be moved, so that nothing writes over it.
bool SettingsStore::SetAside(const std::wstring& path, const std::string& setting) const {
    const std::wstring kept = path + L".damaged";
    const std::string damaged =
        "印刷の設定が壊れていたため、既定の設定を使います。\n壊れていた設定：" + setting;
    if (!MoveFileExW(path.c_str(), kept.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        TellOnce(damaged + "\n壊れていたファイルを別の名前で残せないため、設定は次の印刷に残りません。\n" +
                 WriteProblem(kept, GetLastError()));
        return false;
    }
    Warn(damaged + "\n壊れていたファイルは、次の名前で残してあります。\n" + ToAnsi(kept));
    return true;
}

template <class Key>
SettingsStore::Stored SettingsStore::Read(const Key& key, std::size_t valueSize) const {
    const std::wstring path = folder_ + ToWide(FileName(key));
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return {};
    const std::string keyText = KeyText(key);
    const auto record = RecordIn(*bytes);
    if (record && record->size() == keyText.size() + valueSize && record->starts_with(keyText)) {
        std::string value = record->substr(keyText.size());
        if (IsUsable(key, value)) return {.value = std::move(value)};
    }
    return {.stuck = !SetAside(path, Setting(key))};
}

template <class Key, class Value>
bool SettingsStore::Load(const Key* key, Value* value) const {
    return Guard([&] {
        if (folder_.empty() || !key || !value) return false;
        const Stored stored = Read(*key, sizeof(Value));
        if (!stored.value) return false;
        std::memcpy(value, stored.value->data(), sizeof(Value));
        return true;
    });
}

template <class Key, class Value>
bool SettingsStore::Save(const Key* key, const Value* value) const {
    return Guard([&] {
        if (folder_.empty() || !key || !value) return false;
        const std::string bytes(reinterpret_cast<const char*>(value), sizeof(Value));
        const Stored stored = Read(*key, sizeof(Value));
        if (stored.stuck) return false;
        // Every run saves its settings, and most change nothing.
        if (stored.value == bytes) return true;
        if (!unmade_.empty()) {
            TellOnce(kNotKept + ("\n" + unmade_));
            return false;
        }
        const std::string record = KeyText(*key) + bytes;
        std::string problem;
        if (ReplaceWholeFile(folder_ + ToWide(FileName(*key)), record + Digest(record), &problem))
            return true;
        TellOnce(kNotKept + ("\n" + problem));
        return false;
    });
}

// A folder that cannot be made keeps no setting, but a print still goes on with the defaults; the first
// save tells why.
int SettingsStore::Open() {
    if (folder_.empty()) return 0;
    if (!CreateDirectoryW(folder_.c_str(), /*lpSecurityAttributes=*/nullptr)) {
        const DWORD error = GetLastError();
        const std::wstring folder = folder_.substr(0, folder_.size() - 1);
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            unmade_ = MakeFolderProblem(folder, error);
    }
    return 1;
}

int SettingsStore::LoadFormatList(const PrintFormatKey* key, IPrintFormatList* list) {
    return Guard([&] {
        if (folder_.empty() || !key || !list) return false;
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((folder_ + ToWide(LayoutFileName(*key, "*"))).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return true;
        const UniqueOf<HANDLE, FindClose> owner(search);
        const std::string title = KeyText(*key);
        do {
            const auto bytes = ReadWholeFile(folder_ + found.cFileName);
            const auto record = bytes ? RecordIn(*bytes) : std::nullopt;
            if (record && record->starts_with(title) && !list->Add(record->c_str() + title.size()))
                return false;
        } while (FindNextFileW(search, &found));
        return true;
    });
}

int SettingsStore::LoadCurrentFormat(const PrintFormatKey* key, char* definitionName) {
    DefinitionName name;
    if (!definitionName || !Load(key, &name)) return 0;
    std::memcpy(definitionName, name.data(), name.size());
    return 1;
}

int SettingsStore::LoadLayout(const PrintLayoutKey* key, PrintLayoutBlock* layout) {
    return Load(key, layout);
}

int SettingsStore::LoadPrinterRecord(const PrintPrinterKey* key, PrinterMarginRecord* margins) {
    return Load(key, margins);
}

int SettingsStore::SaveCurrentFormat(const PrintFormatKey* key, const char* definitionName) {
    if (!definitionName) return 0;
    DefinitionName name{};
    CopyMbcs(name, definitionName);
    return Save(key, &name);
}

int SettingsStore::SaveLayout(const PrintLayoutKey* key, const PrintLayoutBlock* layout) {
    return Save(key, layout);
}

int SettingsStore::SavePrinterRecord(const PrintPrinterKey* key, const PrinterMarginRecord* margins) {
    return Save(key, margins);
}

}  // namespace engine
