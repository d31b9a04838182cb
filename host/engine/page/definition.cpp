/*
 * Parses a page definition, handing the parser each file it asks for, and passes its errors on as
 * a PrintError.
 */
#include "host/engine/page/definition.h"

#include <algorithm>

#include "base/bstr.h"
#include "host/common/host_files.h"
#include "host/engine/page/bundle.h"
#include "host/engine/print_error.h"
#include "host/layout/parser.h"

namespace engine {
namespace {

void CheckCharacters(const std::string& name, std::string_view text) {
    if (FromUtf8(text)) return;
    // Reached only when the text as a whole has failed, to find the line to name. The last line
    // needs no newline: "ab\ncd" is taken as 3 and then 2 bytes.
    for (int line = 1; !text.empty(); ++line) {
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        if (!FromUtf8(text.substr(0, length)))
            throw layout::Error(name, line, "a character is not in code page 932");
        text.remove_prefix(length);
    }
}

}  // namespace

layout::Sheet ReadDefinition(const std::string& folder, const std::string& file) {
    try {
        return layout::Parse(file, [&](const std::string& name) {
            // The parser names the line that includes a missing file.
            const std::string path = folder + "\\" + name;
            auto text = name == file ? ReadPrintFile(path) : ReadWholeFile(ToWide(path));
            if (text) CheckCharacters(name, *text);
            return text;
        });
    } catch (const layout::Error& error) {
        // The parser's message is UTF-8, while the text before it is in the ANSI code page, so it
        // goes through UTF-16 first.
        throw PrintError("書式の定義に誤りがあるため、印刷できません。\n" +
                         ToAnsi(ToWide(error.what(), CP_UTF8)));
    }
}

}  // namespace engine
