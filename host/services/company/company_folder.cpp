#include "host/services/company/company_folder.h"

#include <cstdio>

#include "base/bstr.h"
#include "host/common/host_files.h"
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

// The system lets go of the lock however the process ends. A lock that cannot be taken, whatever the
// reason, keeps the host out: two hosts without one would each save over the other's forms.
UniqueHandle LockFolder(const std::wstring& folder) {
    const auto open = [path = folder + L"\\company.lock"](DWORD access) {
        return OwnFileHandle(CreateFileW(path.c_str(), access, /*dwShareMode=*/0, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    };
    UniqueHandle lock = open(GENERIC_READ | GENERIC_WRITE);
    if (!lock) lock = open(GENERIC_READ);
    // Under Wine a share mode binds only its own prefix, while a locked byte binds them all.
    if (lock && LockFile(lock.get(), 0, 0, /*nNumberOfBytesToLockLow=*/1, 0)) return lock;
    throw Failure("このデータは別のプログラムで開かれています。そちらを終了してから開いてください。\n" +
                  ToAnsi(folder));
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
    FormCatalog();  // a fault in a data file is told now, while there is someone to tell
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
