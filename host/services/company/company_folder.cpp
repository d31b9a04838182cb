#include "host/services/company/company_folder.h"

#include <cstdio>

#include "base/bstr.h"
#include "host/common/host_files.h"
#include "host/services/catalog/installed_files.h"
#include "host/services/failure.h"

namespace services {
namespace {

std::weak_ptr<CompanyFolder> current;

std::wstring FullPath(const std::wstring& path) {
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, /*lpFilePart=*/nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), full.size(), full.data(), /*lpFilePart=*/nullptr));
    if (full.ends_with(L'\\')) full.pop_back();
    return full;
}

bool MakeFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW((path + L'\\').c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return attributes & FILE_ATTRIBUTE_DIRECTORY;
    const std::size_t parent = path.rfind(L'\\');
    return parent != path.npos && MakeFolder(path.substr(0, parent)) &&
           CreateDirectoryW(path.c_str(), /*lpSecurityAttributes=*/nullptr);
}

// The system lets go of the lock however the process ends. The handle may write, though nothing is
// written through it: Wine hands a locked byte on to the other prefixes as a lock of the file itself, and
// there that lock is shared when the handle may only read, so two hosts would both hold it and each save
// over the other's forms. Windows keeps a locked byte to one handle either way.
UniqueHandle LockFolder(const std::wstring& folder) {
    const std::wstring path = folder + L"\\company.lock";
    UniqueHandle lock =
        OwnFileHandle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, /*dwShareMode=*/0, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Under Wine a share mode binds only its own prefix, while a locked byte binds them all.
    if (lock && LockFile(lock.get(), 0, 0, /*nNumberOfBytesToLockLow=*/1, 0)) return lock;
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
        throw Failure("このデータは別のプログラムで開かれています。そちらを終了してから開いてください。\n" +
                      ToAnsi(folder));
    }
    throw Failure("ロックファイルを作成することも書き込み用に開くこともできないため、データを開けません。\n" +
                  ToAnsi(path) + "\n" + SystemReason(error));
}

std::string TimeStamp() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return text;
}

}  // namespace

std::shared_ptr<CompanyFolder> CompanyFolder::Open(const std::wstring& folder) {
    if (const auto open = Current()) throw Failure("すでにデータを開いています。\n" + ToAnsi(open->Path()));
    // A fault in a data file is told now, while there is someone to tell.
    CheckInstalledFiles(HostDataPath(L""));
    FormCatalog();
    const std::wstring path = FullPath(folder);
    if (path.empty() || !MakeFolder(path))
        throw Failure("データのフォルダーを作成できません。\n" + ToAnsi(folder));
    const std::shared_ptr<CompanyFolder> company(new CompanyFolder(path));
    current = company;
    return company;
}

std::shared_ptr<CompanyFolder> CompanyFolder::Current() { return current.lock(); }

std::shared_ptr<CompanyFolder> CompanyFolder::Required() {
    if (current.expired()) throw Failure("事業所のデータが開かれていません。");
    return Current();
}

CompanyFolder::CompanyFolder(std::wstring path)
    : path_(std::move(path)),
      lock_(LockFolder(path_)),
      baseInfo_(path_ + L"\\company.dat"),
      personalNumber_(path_ + L"\\personal_number.bin") {}

FormValues& CompanyFolder::LoadForm(const FormDefinition& form) {
    const std::wstring file = path_ + L"\\form_" + ToWide(form.entry.number) + L".dat";
    FormValues& values = forms_.try_emplace(form.entry.number, form, file).first->second;
    values.Load();
    return values;
}

// A file is saved as a new one that takes the old one's place, so a folder that takes no new file saves
// nothing at all.
void CompanyFolder::CheckSaving() const {
    const std::wstring probe = path_ + L"\\company.probe";
    if (OwnFileHandle(CreateFileW(probe.c_str(), GENERIC_WRITE, /*dwShareMode=*/0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr))) {
        return;
    }
    throw Failure("このフォルダーにはファイルを作成できないため、届出書や基本情報を保存できません。\n" +
                  ToAnsi(path_) + "\n" + SystemReason(GetLastError()));
}

bool CompanyFolder::HasUnsavedEdits(const FormDefinition& form) const {
    const auto values = forms_.find(form.entry.number);
    return values != forms_.end() && values->second.IsModified();
}

bool CompanyFolder::AppendToLog(const wchar_t* fileName, const std::vector<std::string>& fields) const {
    std::string line = TimeStamp();
    for (const std::string& field : fields) line += '\t' + ToUtf8(field);
    line += '\n';
    const auto file =
        OwnFileHandle(CreateFileW((path_ + L'\\' + fileName).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), line.data(), line.size(), &written, nullptr) &&
           written == line.size();
}

}  // namespace services
