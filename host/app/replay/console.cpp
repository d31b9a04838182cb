/*
 * Reads standard input whole and writes single lines to the output and error streams through the
 * Win32 handles. Report fields are turned into UTF-8 and escaped first, so that a tab or line feed
 * in the output is always a separator.
 */
#include "host/app/replay/console.h"

#include "base/win32.h"
#include "host/common/host_files.h"

namespace app {
namespace {

void WriteLine(DWORD stream, std::string line) {
    line += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), line.data(), line.size(), &written, nullptr);
}

// In UTF-8 no byte of a Japanese character looks like a backslash.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char byte : ToUtf8(text)) {
        switch (byte) {
            case '\n': escaped += "\\n"; break;
            case '\t': escaped += "\\t"; break;
            case '\\': escaped += "\\\\"; break;
            default: escaped += byte;
        }
    }
    return escaped;
}

}  // namespace

std::string ReadStandardInput() {
    std::string text;
    char piece[4096];
    DWORD read = 0;
    // A closed pipe ends the input with a failed read, a file with a read of zero bytes.
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), piece, sizeof piece, &read, nullptr) && read > 0)
        text.append(piece, read);
    return text;
}

void WriteReport(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) line += Escaped(field) + '\t';
    // Drops the tab after the last field; the list must hold at least one field, since an empty
    // line has nothing to pop.
    line.pop_back();
    WriteLine(STD_OUTPUT_HANDLE, line);
}

void WriteError(const std::string& text) { WriteLine(STD_ERROR_HANDLE, ToUtf8(text)); }

}  // namespace app
