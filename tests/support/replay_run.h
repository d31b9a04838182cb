// Runs the reference host on a replay, as a process of its own, and reads its reports.
//
//     const Reports run = TestCompany().Play("open 10_3\n type 001 29\n echo typed\n items");
//     EXPECT_EQ(run.After("typed").Items()[8400], "29");
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/pdf_reader.h"
#include "tests/support/temp_folder.h"

// Both are made up, with the right check digits.
inline constexpr char kCorporateNumber[] = "9234567890123";
inline constexpr char kPersonalNumber[] = "987654321018";

struct ShownCell {
    bool active = false;
    std::string text;
};

struct Reports {
    // The reports from that echo up to the next.
    Reports After(std::string_view echo) const;

    // What follows the name in each report of that name, joined by blanks: Texts("usage") is {"screen 261"}.
    std::vector<std::string> Texts(std::string_view name) const;
    std::map<std::string, ShownCell> Cells() const;
    std::map<int, std::string> Items() const { return ByNumber("item"); }
    std::map<int, std::string> Fields() const { return ByNumber("field"); }
    // The texts of a run of fields, joined.
    std::string Boxes(int firstField, int count) const;

    std::vector<std::vector<std::string>> lines;
    int status = 0;
    std::string errors;

private:
    std::map<int, std::string> ByNumber(std::string_view name) const;
};

// A company that starts as the sample corporation, and a folder for what the steps write.
class TestCompany {
public:
    TestCompany() = default;
    // Played by that host, such as a copy of the installed one.
    explicit TestCompany(std::string host) : host_(std::move(host)) {}

    // Blanks before a step are dropped, and relative paths are in Folder(). Play fails the test when the
    // replay fails.
    Reports Play(const std::string& steps) const;
    // A host that still plays after patience milliseconds is ended, with the status WAIT_TIMEOUT.
    Reports TryPlay(const std::string& steps, int patience = kPatience) const;
    // Shorter than CTest's limit, so that a hang leaves no host behind.
    static constexpr int kPatience = 1'140'000;
    // Kills the host that long after its first report. The status is kKilled unless it had ended by then.
    Reports PlayAndKill(const std::string& steps, int milliseconds) const;
    static constexpr int kKilled = 9;

    // A PDF that a step has printed.
    PdfPage Page(const std::string& name) const { return ReadPdf(ReadBytes(folder_ / name.c_str())); }

    const TempFolder& Folder() const { return folder_; }
    std::string DataFolder() const { return folder_ / "data"; }

private:
    TempFolder folder_;
    std::string host_ = "KvHost.exe";
};
