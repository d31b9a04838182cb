/*
 * Runs the host as a separate process on a script of steps and turns what it wrote into Reports.
 * StartHost puts the script into the company's folder and directs output and errors to files
 * there; AwaitReports waits for the end and reads them. The remaining methods pick parts out of
 * the lines by their first field.
 */
#include "tests/support/replay_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/common/host_files.h"

namespace {

std::string Japanese(const std::string& utf8) { return FromUtf8(utf8).value_or("(not in code page 932)"); }

std::vector<std::string> FieldsOf(std::string_view line) {
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            fields.emplace_back();
        } else if (line[i] == '\\') {
            // A backslash as the last character makes at throw, so a line cut off there does not
            // pass unnoticed.
            const char escaped = line.at(++i);
            fields.back() += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else {
            fields.back() += line[i];
        }
    }
    // Converted only after splitting. In UTF-8 a tab or backslash byte is always that character,
    // while in code page 932 a backslash byte can be the second half of another one.
    std::ranges::transform(fields, fields.begin(), Japanese);
    return fields;
}

std::string WithoutIndents(const std::string& steps) {
    std::istringstream lines(steps);
    std::string script;
    // Skipping white space before each line also drops blank lines, so tests can indent their
    // steps like the code around them.
    for (std::string line; std::getline(lines >> std::ws, line);) script += line + '\n';
    return script;
}

UniqueHandle InheritableFile(const std::string& path) {
    SECURITY_ATTRIBUTES inheritable{.nLength = sizeof inheritable, .bInheritHandle = TRUE};
    // Wine's desktop process inherits standard error, and may still hold the file of the last run.
    return OwnFileHandle(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inheritable, CREATE_ALWAYS, 0, nullptr));
}

UniqueHandle StartHost(const TempFolder& folder, const std::string& host, const std::string& steps) {
    WriteBytes(folder / "steps", ToUtf8(WithoutIndents(steps)));
    // Created anew before the start, so a host that fails to start leaves empty files and not the
    // reports of an earlier run.
    const UniqueHandle reports = InheritableFile(folder / "reports");
    const UniqueHandle errors = InheritableFile(folder / "errors");
    STARTUPINFOA startup{.cb = sizeof startup,
                         .dwFlags = STARTF_USESTDHANDLES,
                         .hStdOutput = reports.get(),
                         .hStdError = errors.get()};
    // The names are relative because the folder becomes the host's current directory. The quotes
    // allow blanks in the host's path.
    std::string command = "\"" + host + "\" --data data --replay steps";
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, /*bInheritHandles=*/TRUE, 0, nullptr,
                        folder.Path().c_str(), &startup, &started)) {
        return nullptr;
    }
    const UniqueHandle thread(started.hThread);
    return UniqueHandle(started.hProcess);
}

Reports AwaitReports(const TempFolder& folder, HANDLE host, int patience = TestCompany::kPatience) {
    // A host that outlasts the patience is ended with WAIT_TIMEOUT as its exit code, which is not
    // 0.
    if (WaitForSingleObject(host, patience) == WAIT_TIMEOUT) TerminateProcess(host, WAIT_TIMEOUT);
    DWORD status = 0;
    Reports reports;
    // When the host did not start, the handle is null, the query fails and the status is -1.
    reports.status = GetExitCodeProcess(host, &status) ? status : -1;
    reports.errors = ReadBytes(folder / "errors");
    std::istringstream lines(ReadBytes(folder / "reports"));
    for (std::string line; std::getline(lines, line);) reports.lines.push_back(FieldsOf(line));
    return reports;
}

}  // namespace

Reports TestCompany::TryPlay(const std::string& steps, int patience) const {
    return AwaitReports(folder_, StartHost(folder_, host_, steps).get(), patience);
}

Reports TestCompany::PlayAndKill(const std::string& steps, int milliseconds) const {
    constexpr DWORD kPollInterval = 20;
    const UniqueHandle host = StartHost(folder_, host_, steps);
    // Waits for the first report, so that the milliseconds count from there and not from the start
    // of the process. It also stops when the host has ended or never started.
    while (ReadBytes(folder_ / "reports").empty() &&
           WaitForSingleObject(host.get(), kPollInterval) == WAIT_TIMEOUT) {
    }
    Sleep(milliseconds);
    // If the host has already ended by itself, this has no effect and its own exit code is the one
    // reported.
    TerminateProcess(host.get(), kKilled);
    return AwaitReports(folder_, host.get());
}

Reports TestCompany::Play(const std::string& steps) const {
    Reports reports = TryPlay(steps);
    // An expectation does not stop the test, so the caller still gets the reports of a failed run.
    EXPECT_EQ(reports.status, 0) << reports.errors;
    return reports;
}

Reports Reports::After(std::string_view echo) const {
    Reports part;
    // Matches a line of exactly these two fields, and the first such line if the echo is repeated.
    auto line = std::ranges::find(lines, std::vector<std::string>{"echo", std::string(echo)});
    if (line == lines.end()) {
        ADD_FAILURE() << "the replay never reached " << echo;
        return part;
    }
    while (++line != lines.end() && line->front() != "echo") part.lines.push_back(*line);
    return part;
}

std::vector<std::string> Reports::Texts(std::string_view name) const {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        if (line[0] != name) continue;
        texts.push_back(line.at(1));
        // Further fields are joined with blanks: a line of name, "a" and "b" gives "a b".
        for (size_t i = 2; i < line.size(); ++i) texts.back() += " " + line[i];
    }
    return texts;
}

std::map<std::string, ShownCell> Reports::Cells() const {
    std::map<std::string, ShownCell> cells;
    for (const auto& line : lines) {
        // A later report of the same cell replaces the earlier one, so the result is the last
        // state shown.
        if (line[0] == "cell") cells[line.at(1)] = {line.at(2) == "active", line.at(3)};
    }
    return cells;
}

std::map<int, std::string> Reports::ByNumber(std::string_view name) const {
    std::map<int, std::string> texts;
    for (const auto& line : lines) {
        if (line[0] == name) texts[std::stoi(line.at(1))] = line.at(2);
    }
    return texts;
}

std::string Reports::Boxes(int firstField, int count) const {
    auto fields = Fields();
    std::string joined;
    // A number that was not reported adds nothing. If 10 holds "3", 12 holds "5" and 11 is
    // missing, three fields from 10 give "35".
    for (int field = firstField; field < firstField + count; ++field) joined += fields[field];
    return joined;
}
