// The files that the host installs beside itself, damaged as a disk or a cut copy damages them, left by
// an older install or the system, or listed in another hand. A damaged file still reads as a valid one: a
// page would print one field twice and lose another, a form its last items, the template its last formats.
// A form that the list does not hold is never read, since it could take another form's values.
#include <gmock/gmock.h>

#include <windows.h>
// bcrypt.h needs the types that windows.h declares.
#include <bcrypt.h>

#include <array>
#include <cctype>
#include <set>

#include "base/handles.h"
#include "host/common/host_files.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr char kList[] = "digests.sha256";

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

// A copy of the host with its components and data files, and a company that holds a value of form 10_3.
// The components are registered where they were built, and the host reads its data files beside itself.
class InstalledCopy : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CopyFileA((InstalledFolder() + "\\KvHost.exe").c_str(), host_.c_str(), TRUE));
        ASSERT_TRUE(CopyFileA((InstalledFolder() + "\\KvCommonRes.dll").c_str(),
                              (installed_ / "KvCommonRes.dll").c_str(), TRUE));
        CopyFolder(InstalledFolder() + "\\data", Data(""));
        company_.Play("set 8428 卸売");
    }

    std::string Data(const std::string& file) const { return installed_ / "data\\" + file; }

    // The installed files that the message of a host that kept the company closed names, each by its
    // name in the data folder.
    std::set<std::string> NamedFiles(const Reports& run) const {
        EXPECT_NE(run.status, 0);
        const std::string message = FromUtf8(run.errors).value_or("");
        const std::string folder = Data("");
        std::set<std::string> named;
        for (std::size_t at = message.find(folder); at != message.npos; at = message.find(folder, at + 1)) {
            const std::size_t name = at + folder.size();
            named.insert(message.substr(name, message.find_first_of("\r\n ", name) - name));
        }
        return named;
    }

    // What the host now shows of form 10_3.
    Reports OpenTheForm() const { return company_.TryPlay("open 10_3\n items"); }

    const TempFolder installed_;
    const std::string host_ = installed_ / "KvHost.exe";
    const TestCompany company_{host_};
};

// In lower-case hexadecimal, as the build writes it.
std::string Sha256(std::string_view bytes) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    std::array<unsigned char, 32> digest{};
    EXPECT_TRUE(
        BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
        BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0)) &&
        BCRYPT_SUCCESS(BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                                      bytes.size(), 0)) &&
        BCRYPT_SUCCESS(BCryptFinishHash(hash, digest.data(), digest.size(), 0)));
    if (hash) BCryptDestroyHash(hash);
    if (algorithm) BCryptCloseAlgorithmProvider(algorithm, 0);
    std::string text;
    for (const unsigned char byte : digest) text += Format("%02x", byte);
    return text;
}

// Its last line holds the digest of the files' lines again, as a tool that rewrites the list would seal it.
void Reseal(std::string& list) {
    std::string lines;
    for (std::size_t line = 0; line < list.size(); line = list.find('\n', line) + 1) {
        const std::string text = list.substr(line, list.find('\n', line) - line);
        if (!text.starts_with('#') && !text.starts_with("end ")) lines += text + '\n';
    }
    list.replace(list.rfind("end "), list.npos, "end " + Sha256(lines) + '\n');
}

// Up to the start of the line in the middle, as a copy that stopped there leaves it.
void CutAtALine(std::string& bytes) { bytes.resize(bytes.rfind('\n', bytes.size() / 2) + 1); }

// The line of the list that names the file.
std::size_t LineOf(const std::string& list, const std::string& file) {
    const std::size_t name = list.find("  " + file + '\n');
    EXPECT_NE(name, list.npos) << file;
    return list.rfind('\n', name) + 1;
}

void EditLine(std::string& list, const std::string& file, void (*edit)(std::string& line)) {
    const std::size_t line = LineOf(list, file);
    std::string text = list.substr(line, list.find('\n', line) - line);
    edit(text);
    list.replace(line, list.find('\n', line) - line, text);
}

struct DamageCase {
    const char* name;
    const char* file;  // in the data folder
    void (*damage)(std::string& bytes);
};

void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }

class DamagedInstalledFile : public InstalledCopy, public testing::WithParamInterface<DamageCase> {};

// The file is named with the list that it was checked against.
TEST_P(DamagedInstalledFile, KeepsTheCompanyClosedAndIsNamed) {
    const std::string path = Data(GetParam().file);
    std::string bytes = ReadBytes(path);
    GetParam().damage(bytes);
    if (bytes.empty()) {
        DeleteFileA(path.c_str());
    } else {
        WriteBytes(path, bytes);
    }
    const Reports run = OpenTheForm();
    EXPECT_THAT(FromUtf8(run.errors).value_or(""), testing::HasSubstr("壊れて"));
    EXPECT_THAT(NamedFiles(run), ElementsAreArray(std::set<std::string>{GetParam().file, kList}));
}

INSTANTIATE_TEST_SUITE_P(
    Host, DamagedInstalledFile,
    testing::Values(DamageCase{"AFlippedBitInAPage", "print\\Todokede10_3.rfd",
                               [](std::string& bytes) { bytes.at(bytes.find("#2153") + 4) ^= 1; }},
                    DamageCase{"ItemsCutAtALine", "forms\\10_3.items", CutAtALine},
                    DamageCase{"TemplateCutAtALine", "print\\Print_Todokede.TPL", CutAtALine},
                    DamageCase{"AMissingFile", "print\\blocks.rfd",
                               [](std::string& bytes) { bytes.clear(); }}),
    [](const auto& row) { return std::string(row.param.name); });

struct ListCase {
    const char* name;
    // Given the data folder's path, with a backslash at its end.
    void (*change)(const std::string& data);
    // The installed files that the message names: the one at fault, and the list when another is.
    std::set<std::string> named;
};

void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }

void ChangeList(const std::string& data, void (*change)(std::string& list)) {
    std::string list = ReadBytes(data + kList);
    change(list);
    WriteBytes(data + kList, list);
}

// The form of an older release, which asks for the same interface of the data store as form 10_3.
void AddAnOldForm(const std::string& data) {
    WriteBytes(data + "forms\\0.items", ToUtf8("label 第0号様式\n"
                                               "title 古い様式\n"
                                               "store {B61E595A-1CA7-4767-9E74-0A45FC66745A}\n"
                                               "8400-8402 two-digits\n"
                                               "8451 edition 8\n"));
}

class InstalledList : public InstalledCopy, public testing::WithParamInterface<ListCase> {};

// Each file on the list is there as the build installed it, and a list that is not as the build wrote it is
// named itself, not the sound file on its line. A list names files of the data folder, and at least one.
TEST_P(InstalledList, ThatDoesNotHoldTheFilesKeepsTheCompanyClosedAndNamesTheFileAtFault) {
    GetParam().change(Data(""));
    EXPECT_THAT(NamedFiles(OpenTheForm()), ElementsAreArray(GetParam().named));
}

INSTANTIATE_TEST_SUITE_P(
    Host, InstalledList,
    testing::Values(
        ListCase{"ALineAddedForAFormOfAnOlderInstall",
                 [](const std::string& data) {
                     AddAnOldForm(data);
                     ChangeList(data, [](std::string& list) {
                         const std::string form = "forms/1.items";
                         std::string line = list.substr(LineOf(list, form), 64 + 2 + form.size() + 1);
                         line.replace(line.find(form), form.size(), "forms/0.items");
                         list.insert(LineOf(list, form), line);
                     });
                 },
                 {kList}},
        ListCase{"ALineDroppedWithItsFileCut",
                 [](const std::string& data) {
                     ChangeList(data, [](std::string& list) {
                         const std::size_t line = LineOf(list, "forms/10_3.items");
                         list.erase(line, list.find('\n', line) + 1 - line);
                     });
                     std::string form = ReadBytes(data + "forms\\10_3.items");
                     CutAtALine(form);
                     WriteBytes(data + "forms\\10_3.items", form);
                 },
                 {kList}},
        ListCase{"ADigestEdited",
                 [](const std::string& data) {
                     ChangeList(data, [](std::string& list) {
                         EditLine(list, "base_info.txt",
                                  [](std::string& line) { line[0] = line[0] == '0' ? '1' : '0'; });
                     });
                 },
                 {kList}},
        ListCase{"ALineNotInItsForm",
                 [](const std::string& data) {
                     ChangeList(data, [](std::string& list) {
                         EditLine(list, "forms/1.items",
                                  [](std::string& line) { line.erase(line.find("  "), 1); });
                     });
                 },
                 {kList}},
        ListCase{
            "TheListCut",
            [](const std::string& data) { ChangeList(data, [](std::string& list) { CutAtALine(list); }); },
            {kList}},
        ListCase{"NoList", [](const std::string& data) { DeleteFileA((data + kList).c_str()); }, {kList}},
        ListCase{"NoFileAtAll",
                 [](const std::string& data) {
                     ChangeList(data, [](std::string& list) {
                         list.erase(list.find('\n') + 1);
                         list += "end " + Sha256("") + '\n';
                     });
                 },
                 {kList}},
        // As the system reads a name that a tool wrote in its code page: 届.txt.
        ListCase{"ANameThatIsNotUtf8",
                 [](const std::string& data) {
                     ChangeList(data, [](std::string& list) {
                         list.insert(list.find('\n') + 1, Sha256("") + "  \x93\xCD.txt\n");
                         Reseal(list);
                     });
                 },
                 {"届.txt", kList}}),
    [](const auto& row) { return std::string(row.param.name); });

// What the system or an older install leaves in the folder is not read, and so is no fault.
TEST_F(InstalledCopy, FilesThatTheListDoesNotHoldStopNothingAndAreToldNothing) {
    WriteBytes(Data("print\\desktop.ini"),
               "[.ShellClassInfo]\r\nIconResource=C:\\Windows\\System32\\shell32.dll,4\r\n");
    WriteBytes(Data("forms\\Thumbs.db"), std::string("\xD0\xCF\x11\xE0", 4));
    AddAnOldForm(Data(""));
    ASSERT_TRUE(CreateDirectoryA(Data("old").c_str(), nullptr));
    WriteBytes(Data("old\\notes.txt"), "1\n");

    const Reports run = company_.Play("open 10_3\n items");
    EXPECT_EQ(run.Items()[8428], "卸売");
    EXPECT_THAT(run.Texts("message"), testing::IsEmpty());
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(company_.TryPlay("open 0").Texts("message"),
                ElementsAre(testing::HasSubstr("この番号の届出書はありません")));
}

class NameOutsideTheDataFolder : public InstalledCopy, public testing::WithParamInterface<const char*> {};

// Even with its own digest and the list sealed anew, the host reads no file outside the data folder, and
// blames the list, not a file that it would then ask to be installed again.
TEST_P(NameOutsideTheDataFolder, IsTheListsFaultOnItsLine) {
    ChangeList(Data(""), [](std::string& list) {
        list.insert(list.find('\n') + 1,
                    Sha256(ReadBytes(InstalledFolder() + "\\KvHost.exe")) + "  " + GetParam() + '\n');
        Reseal(list);
    });
    const Reports run = OpenTheForm();
    EXPECT_THAT(NamedFiles(run), ElementsAreArray(std::set<std::string>{kList}));
    EXPECT_THAT(FromUtf8(run.errors).value_or(""), testing::HasSubstr("2 行目のファイル"));
}

INSTANTIATE_TEST_SUITE_P(Host, NameOutsideTheDataFolder,
                         testing::Values("../KvHost.exe", "forms/../../KvHost.exe", "/KvHost.exe",
                                         "C:/KvHost.exe", "C:KvHost.exe", "//server/share/KvHost.exe"));

// The digest of each file, and the one after end.
void UpperCaseDigests(std::string& list) {
    for (std::size_t line = 0; line < list.size(); line = list.find('\n', line) + 1) {
        if (list[line] == '#') continue;
        for (std::size_t at = line + (list.compare(line, 4, "end ") == 0 ? 4 : 0);
             at < list.size() && std::isxdigit(static_cast<unsigned char>(list[at])); ++at) {
            list[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(list[at])));
        }
    }
}

struct HandCase {
    const char* name;
    void (*rewrite)(std::string& list);
};

void PrintTo(const HandCase& row, std::ostream* out) { *out << row.name; }

class ListInAnotherHand : public InstalledCopy, public testing::WithParamInterface<HandCase> {};

// As an editor or a copy to another system may leave it, the list still holds the same lines.
TEST_P(ListInAnotherHand, OpensTheCompanyAndStillFindsADamagedFile) {
    ChangeList(Data(""), GetParam().rewrite);
    EXPECT_EQ(company_.Play("open 10_3\n items").Items()[8428], "卸売");

    const std::string page = "print\\Todokede10_3.rfd";
    std::string bytes = ReadBytes(Data(page));
    bytes.at(bytes.find("#2153") + 4) ^= 1;
    WriteBytes(Data(page), bytes);
    EXPECT_THAT(NamedFiles(OpenTheForm()), ElementsAreArray(std::set<std::string>{page, kList}));
}

INSTANTIATE_TEST_SUITE_P(Host, ListInAnotherHand,
                         testing::Values(HandCase{"WindowsLineEnds",
                                                  [](std::string& list) {
                                                      for (std::size_t end = list.find('\n');
                                                           end != list.npos; end = list.find('\n', end + 2)) {
                                                          list.insert(end, 1, '\r');
                                                      }
                                                  }},
                                         HandCase{"UpperCaseDigests", UpperCaseDigests},
                                         // As an editor of the system saves it.
                                         HandCase{"AByteOrderMarkAndABlankLineAfterEnd",
                                                  [](std::string& list) {
                                                      list.insert(0, "\xEF\xBB\xBF");
                                                      list += "\n";
                                                  }},
                                         HandCase{"NamesInAnotherCase",
                                                  [](std::string& list) {
                                                      const std::string form = "forms/10_3.items";
                                                      list.replace(list.find(form), form.size(),
                                                                   "Forms/10_3.ITEMS");
                                                      Reseal(list);
                                                  }}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
