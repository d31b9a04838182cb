// The files that the host installs beside itself, damaged as a disk or a cut copy damages them. Each still
// reads as a valid file: a page would print one field twice and lose another, a form its last items, the
// template its last formats.
#include <gmock/gmock.h>

#include "base/handles.h"
#include "host/common/host_files.h"
#include "tests/support/replay_run.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// The folder of this program, which is the host's too.
std::string InstalledFolder() {
    char path[MAX_PATH];
    const std::string program(path, GetModuleFileNameA(/*hModule=*/nullptr, path, MAX_PATH));
    return program.substr(0, program.rfind('\\'));
}

void CopyFolder(const std::string& from, const std::string& to) {
    ASSERT_TRUE(CreateDirectoryA(to.c_str(), /*lpSecurityAttributes=*/nullptr));
    WIN32_FIND_DATAA found;
    const UniqueOf<HANDLE, FindClose> search(FindFirstFileA((from + "\\*").c_str(), &found));
    ASSERT_NE(search.get(), INVALID_HANDLE_VALUE);
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            CopyFolder(from + "\\" + name, to + "\\" + name);
        } else {
            ASSERT_TRUE(CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), TRUE));
        }
    } while (FindNextFileA(search.get(), &found));
}

// Up to the start of the line in the middle, as a copy that stopped there leaves it.
void CutAtALine(std::string& bytes) { bytes.resize(bytes.rfind('\n', bytes.size() / 2) + 1); }

struct DamageCase {
    const char* name;
    const char* file;  // in the data folder
    void (*damage)(std::string& bytes);
};

void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }

class DamagedInstalledFile : public testing::TestWithParam<DamageCase> {};

// The components are registered where they were built, and the host reads its data files beside itself.
TEST_P(DamagedInstalledFile, KeepsTheCompanyClosedAndIsNamed) {
    const TempFolder installed;
    const std::string host = installed / "KvHost.exe";
    ASSERT_TRUE(CopyFileA((InstalledFolder() + "\\KvHost.exe").c_str(), host.c_str(), TRUE));
    ASSERT_TRUE(CopyFileA((InstalledFolder() + "\\KvCommonRes.dll").c_str(),
                          (installed / "KvCommonRes.dll").c_str(), TRUE));
    CopyFolder(InstalledFolder() + "\\data", installed / "data");
    const TestCompany company(host);
    company.Play("set 8428 卸売");

    const std::string path = installed / "data\\" + GetParam().file;
    std::string bytes = ReadBytes(path);
    GetParam().damage(bytes);
    if (bytes.empty()) {
        DeleteFileA(path.c_str());
    } else {
        WriteBytes(path, bytes);
    }
    const Reports run = company.TryPlay("open 10_3\n items");
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(FromUtf8(run.errors).value_or(""), AllOf(HasSubstr("壊れて"), HasSubstr(path)));
}

INSTANTIATE_TEST_SUITE_P(
    Host, DamagedInstalledFile,
    testing::Values(DamageCase{"AFlippedBitInAPage", "print\\Todokede10_3.rfd",
                               [](std::string& bytes) { bytes.at(bytes.find("#2153") + 4) ^= 1; }},
                    DamageCase{"ItemsCutAtALine", "forms\\10_3.items", CutAtALine},
                    DamageCase{"TemplateCutAtALine", "print\\Print_Todokede.TPL", CutAtALine},
                    DamageCase{"AMissingFile", "print\\blocks.rfd",
                               [](std::string& bytes) { bytes.clear(); }},
                    DamageCase{"TheListOfDigestsCut", "digests.sha256", CutAtALine}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
