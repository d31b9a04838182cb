/*
 * Checks splitting, joining and file storage of separated records. ICSVManager holds the fields of
 * one record, and ICSVFile moves such records to and from disk with a default dialect of its own.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "util/files/csv_file.h"

namespace {

using namespace CsvSeparator;
using Fields = std::vector<std::string>;

TEST(Csv, SplitsALine) {
    // Merged runs count as one separator, but a trailing one still opens an empty field. Text
    // after a closing quote is dropped, and an unclosed quote runs to the end. Blanks are skipped
    // only before a quote. The byte 0x95 is a double-byte lead, so the comma after it does not
    // split.
    const struct {
        const char* line;
        CsvDialect dialect;
        Fields fields;
    } cases[] = {
        {"", {Comma}, {}},
        {"a,,表,", {Comma}, {"a", "", "表", ""}},
        {"a,;b,", {Comma | Semicolon, CsvQuote::None, CsvRuns::Merge}, {"a", "b", ""}},
        {R"("x""y,","""")", {Comma}, {"x\"y,", "\""}},
        {R"("ab"c,d)", {Comma}, {"ab", "d"}},
        {R"(a,"b,c)", {Comma}, {"a", "b,c"}},
        {"　 \"a\", b", {Comma}, {"a", " b"}},
        {"\t 'a'", {Tab, CsvQuote::Single}, {"", "a"}},
        {" \t'a b'", {Space, CsvQuote::Single}, {"", "a b"}},
        {R"("a,b")", {Comma, CsvQuote::None}, {"\"a", "b\""}},
        {"\x95,a/b", {Comma | Slash}, {"\x95,a", "b"}},
    };
    ICSVManager record;
    for (const auto& row : cases) {
        EXPECT_EQ(record.Split(row.line, row.dialect), std::ssize(row.fields));
        // Every split replaces the previous fields, and an empty line gives none.
        EXPECT_EQ(record.Fields(), row.fields) << row.line;
    }
    EXPECT_STREQ(record.GetField(1), "b");
    EXPECT_EQ(record.GetField(2), nullptr);
    EXPECT_EQ(record.GetField(-1), nullptr);
}

TEST(Csv, JoinsWithTheHighestSeparator) {
    ICSVManager record;
    record.AddField("a");
    record.AddField("b\"c");
    // Without a separator there is nothing to join with.
    EXPECT_FALSE(record.Join());
    record.SetDialect({Comma | Semicolon});
    EXPECT_EQ(record.Join(), R"("a","b""c")");
    record.SetDialect({Tab, CsvQuote::None});
    EXPECT_EQ(record.Join(), "a\tb\"c");
}

TEST(Csv, AFileGivesBackWhatWasWritten) {
    const TempFolder folder;
    ICSVManager written, read;
    for (const char* field : {"届出,表", "", " \"x\" "}) written.AddField(field);
    ICSVFile file({Comma});
    ASSERT_TRUE(file.Open(folder / "設定.csv", FileMode::Create | FileMode::ReadWrite));
    // The empty dialect overrides the file's own, so this fails and leaves no line behind.
    EXPECT_FALSE(file.WriteRecord(written, {}));
    EXPECT_TRUE(file.WriteRecord(written));
    file.WriteString("\n");

    file.SeekToBegin();
    EXPECT_TRUE(file.ReadRecord(read));
    EXPECT_EQ(read.Fields(), written.Fields());
    EXPECT_TRUE(file.ReadRecord(read));
    // The blank line is a record without fields; only the end of the file returns false.
    EXPECT_EQ(read.Fields(), Fields());
    EXPECT_FALSE(file.ReadRecord(read));
}

}  // namespace
