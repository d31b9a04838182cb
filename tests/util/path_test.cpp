#include "util/files/path.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/temp_folder.h"
#include "util/files/file_find.h"
#include "util/files/file_time.h"
#include "util/files/locations.h"

TEST(Path, SplitsAndIsPutTogetherAgain) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\a.b\\表.x.txt", "C:||\\a.b\\|表.x|.txt"},
        {"\\\\表\\share\\dir\\file.txt", "\\\\表|表|\\share\\dir\\|file|.txt"},
        {"a.b/ソ", "||a.b/|ソ|"},
        {"", "||||"},
    };
    for (const auto& [path, expected] : cases) {
        const ISplitPath p(path);
        EXPECT_EQ(p.drive + '|' + p.server + '|' + p.directory + '|' + p.fileName + '|' + p.extension,
                  expected);
        EXPECT_EQ(MakePath(p.drive, p.directory, p.fileName, p.extension), path);
    }
}

TEST(Path, ASecondByteIsNoSeparator) {
    EXPECT_EQ(JoinPath("C:\\表", "D:\\ソ\\a.rfd"), "C:\\表\\ソ\\a.rfd");
    EXPECT_EQ(JoinPath("C:\\表\\", "a"), "C:\\表\\a");
    EXPECT_EQ(JoinPath("", "a"), "a");
    EXPECT_EQ(MakePath("C", "\\表", "a", "log"), "C:\\表\\a.log");
    EXPECT_EQ(GetPathRoot("C:\\表\\a"), "C:\\");
    EXPECT_EQ(GetPathRoot("\\\\表\\ソ\\a\\b"), "\\\\表\\ソ\\");
    EXPECT_EQ(GetPathRoot("\\\\表"), "\\\\表");
    EXPECT_EQ(GetFileNamePart("C:表a"), "表a");
    EXPECT_EQ(GetFileNamePart("C:\\a/"), "");
}

TEST(Path, IsMadeCanonicalUnlessItIsTooLong) {
    const TempFolder folder;
    std::string path;
    EXPECT_TRUE(GetCanonicalPath(path, folder / "x\\..\\ソ.txt"));
    EXPECT_EQ(path, folder / "ソ.txt");
    const std::string tooLong(2000, 'a');
    EXPECT_FALSE(GetCanonicalPath(path, tooLong));
    EXPECT_EQ(path, tooLong);
    EXPECT_FALSE(FileExists(tooLong));
}

TEST(FileFind, VisitsEveryMatch) {
    const TempFolder folder;
    WriteBytes(folder / "表.txt", "");
    WriteBytes(folder / "b.csv", "");
    IFileFind find;
    ASSERT_TRUE(find.FindFile((folder / "*.*").c_str()));
    EXPECT_EQ(find.GetFileName(), "");

    std::set<std::string> found;
    for (bool more = true; more;) {
        more = find.FindNextFile();
        if (!find.IsDots()) found.insert(find.GetFileTitle() + '|' + find.GetFilePath());
    }
    EXPECT_EQ(found, (std::set{"表|" + folder / "表.txt", "b|" + folder / "b.csv"}));
    EXPECT_EQ(find.GetRoot(), folder.Path());
    EXPECT_FALSE(FileExists(folder / "*.log"));
}

TEST(FileTime, CountsSecondsSince1970) {
    const SYSTEMTIME newYear{.wYear = 2020, .wMonth = 1, .wDay = 1};
    FILETIME time;
    SystemTimeToFileTime(&newYear, &time);
    // The conversion goes by today's offset from UTC, which may be that of summer time.
    EXPECT_LE(std::abs(FileTimeToSeconds(time) - 1577836800), 3600);
    EXPECT_EQ(FileTimeToSeconds({}), 0);
}
