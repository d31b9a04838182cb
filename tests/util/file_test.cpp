#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "util/files/text_file.h"

namespace {

using namespace FileMode;

template <class Action>
FileErrorCause CauseThrownBy(Action action) {
    try {
        action();
    } catch (const IFileException& error) {
        return error.cause;
    }
    return FileErrorCause::None;
}

class TextFile : public testing::Test {
protected:
    TempFolder folder_;
    std::string path_ = folder_ / "一覧表.txt";
    ITextFile file_;
};

TEST_F(TextFile, TheModeDecidesWhatBecomesOfTheOldText) {
    const std::pair<unsigned, const char*> cases[] = {{Write, "oldx\r\n"},
                                                      {Create | Write, "x\r\n"},
                                                      {Create | NoTruncate | Write, "oldx\r\n"},
                                                      {Create | NoTruncate | ReadWrite, "oldx\r\n"}};
    for (const auto& [mode, bytes] : cases) {
        WriteBytes(path_, "old");
        ASSERT_TRUE(file_.Open(path_, mode));
        file_.WriteString("x\n");
        file_.Close();
        EXPECT_EQ(ReadBytes(path_), bytes) << mode;
    }
}

TEST_F(TextFile, ReadsLinesOfAnyLengthAndALastLineWithoutAnEnd) {
    const std::string lines[] = {std::string(128, 'a'), "", std::string(5000, 'b'), std::string(128, 'c')};
    WriteBytes(path_, lines[0] + "\r\n\n" + lines[2] + "\r\n" + lines[3]);
    ASSERT_TRUE(file_.Open(path_, Read));
    std::string line;
    for (const std::string& expected : lines) {
        EXPECT_TRUE(file_.ReadString(line));
        EXPECT_EQ(line, expected);
    }
    EXPECT_FALSE(file_.ReadString(line));
    EXPECT_EQ(line, lines[3]);

    char buffer[4];
    EXPECT_FALSE(file_.SkipLines(5));
    EXPECT_EQ(file_.ReadBuffer(buffer, sizeof buffer), nullptr);
    EXPECT_TRUE(file_.SkipLines(1));
    EXPECT_TRUE(file_.ReadString(line, /*stripLineEnd=*/false));
    EXPECT_EQ(line, "\n");
    EXPECT_STREQ(file_.ReadBuffer(buffer, sizeof buffer), "bbb");
}

TEST_F(TextFile, FailuresNameTheirCause) {
    IFileException error;
    EXPECT_FALSE(file_.Open(path_, Read));
    EXPECT_EQ(CauseThrownBy([&] { file_.Open(path_, Read, &error); }), FileErrorCause::FileNotFound);
    EXPECT_EQ(error.fileName, path_);
    EXPECT_EQ(CauseThrownBy([&] { file_.SeekToEnd(); }), FileErrorCause::InvalidFile);

    ASSERT_TRUE(file_.Open(path_, Create | Write | ShareReadWrite));
    EXPECT_EQ(CauseThrownBy([&] { ITextFile().Open(path_, ShareRead, &error); }),
              FileErrorCause::SharingViolation);
    EXPECT_EQ(error.osError, ERROR_SHARING_VIOLATION);

    ASSERT_TRUE(file_.Open(path_, Read));
    EXPECT_EQ(CauseThrownBy([&] { file_.WriteString("x"); }), FileErrorCause::DiskFull);
    EXPECT_EQ(CauseThrownBy([&] { file_.Seek(-1, SeekOrigin::Begin); }), FileErrorCause::BadSeek);
}

TEST_F(TextFile, KnowsItsLengthAndStatus) {
    WriteBytes(path_, "0123456789");
    ASSERT_TRUE(file_.Open(path_, ReadWrite));
    file_.SetLength(6);
    file_.Seek(2, SeekOrigin::Begin);
    EXPECT_EQ(file_.GetLength(), 6);
    EXPECT_EQ(file_.GetPosition(), 2);
    EXPECT_EQ(file_.GetFileName(), "一覧表.txt");

    const FileStatus status = file_.GetStatus().value();
    EXPECT_EQ(status.size, 6);
    EXPECT_EQ(status.fullName, path_);
    EXPECT_GT(status.modified, 0);
    file_.Close();
    EXPECT_EQ(file_.GetStatus().value().modified, 0);
}

}  // namespace
