#include <gmock/gmock.h>

#include "tests/support/message_boxes.h"
#include "tests/support/scratch_registry.h"
#include "tests/support/temp_folder.h"
#include "util/files/file_find.h"
#include "util/files/locations.h"
#include "util/files/path.h"
#include "util/system/message_box.h"
#include "util/system/reg_key.h"
#include "util/system/resource_module.h"
#include "util/system/stop_watch.h"
#include "util/text/format.h"

TEST(RegKey, ReadsTextsAndNumbersOrSaysWhyNot) {
    const ScratchRegistry machine(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(OpenCompanyMachineKey());
    const char* path = "Software\\Noxel\\表";
    machine.SetText(path, "場所", "C:\\届出表");
    const int number = -7;
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, path, "number", REG_DWORD, &number, sizeof number);
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, path, "unterminated", REG_BINARY, "abcd", 3);

    RegKey key = OpenCompanyMachineKey("表").value();
    EXPECT_EQ(key.QueryString("場所"), "C:\\届出表");
    EXPECT_EQ(key.QueryString("unterminated"), "abc");
    EXPECT_EQ(key.QueryDword("number", 1), -7);
    EXPECT_EQ(key.QueryDword("missing", 1), 1);
    EXPECT_EQ(key.LastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(key.Close());
    EXPECT_FALSE(key.QueryString("場所"));
}

TEST(Messages, HaveTheButtonsOfTheirKindAndAreCutBetweenCharacters) {
    MessageBoxes boxes;
    const std::string start(1022, ' ');
    EXPECT_EQ(FormatMessageBox(MessageKind::YesNoDefaultNo, "確認", "%s表", start.c_str()), IDNO);
    EXPECT_EQ(ShowMessageBox(MessageKind::Error, nullptr, "100%s"), IDOK);
    EXPECT_EQ(ShowMessageBox(MessageKind{13}, nullptr, "unknown kind"), 0);
    DisplayMessageBox(nullptr, nullptr, nullptr, MB_OK, 0);
    EXPECT_THAT(boxes.texts, testing::ElementsAre(start, "100%s", "No Message"));
}

TEST(ResourceModule, HasTextsOnlyWhileItIsLoaded) {
    NPResModule module;
    ASSERT_TRUE(module.Load(GetModulePath(nullptr)));
    EXPECT_EQ(module.LoadString(1), "①～－表");
    EXPECT_EQ(module.LoadString(2), "");
    EXPECT_TRUE(module.Free());
    EXPECT_EQ(module.LoadString(1), "");
    EXPECT_FALSE(module.Load("存在しない.dll"));
}

TEST(StopWatch, LogsOnlyInLapMode) {
    const std::string name = Format("試験%lu", GetCurrentProcessId());
    const std::string key = CompanyKeyPath(name);
    const std::string pattern = JoinPath(GetMyDocumentsPath().value(), name + "Performance_????????.log");
    IFileFind log;
    const ScopeExit cleanUp([&] {
        RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
        DeleteFileA(log.GetFilePath().c_str());
    });

    NPStopWatch(name, "off", "");
    EXPECT_FALSE(FileExists(pattern));
    EXPECT_TRUE(RegKey(HKEY_CURRENT_USER).OpenSubKey(key));

    const int on = 1;
    RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), "IsLapMode", REG_DWORD, &on, sizeof on);
    EXPECT_TRUE(NPStopWatch(name, "集計", "表").WriteLog(1.5));
    ASSERT_TRUE(log.FindFile(pattern.c_str()));
    log.FindNextFile();
    EXPECT_THAT(ReadBytes(log.GetFilePath()),
                testing::StartsWith("; 集計業務\t種別\t所要時間(秒)\r\n集計\t表\t1.50\r\n集計\t表\t"));
}
