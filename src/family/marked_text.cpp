/*
 * Rebuilds a text character by character, copying what can be printed and putting marks from the
 * add-in's string table in place of the rest.
 */
#include "family/marked_text.h"

#include "base/bstr.h"
#include "base/module.h"
#include "family/message_strings.h"
#include "util/system/resource_module.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

std::string MarkUnprintable(std::string_view text) {
    const auto mark = [](int id) { return LoadModuleString(ModuleInstance(), id); };
    std::string shown;
    for (std::string_view rest = text, character; !rest.empty(); rest.remove_prefix(character.size())) {
        // Stepping by whole multibyte characters keeps a trail byte from being tested alone.
        character = FirstCharMbcs(rest);
        if (IsPrintableMbcs(character)) {
            shown += character;
        } else if (character == "\t") {
            shown += mark(MessageString::TabMark);
        } else if (character == "\r" || character == "\n") {
            // A carriage return with a line feed gives two marks.
            shown += mark(MessageString::LineBreakMark);
        } else {
            const std::wstring wide = ToWide(std::string(character));
            // Code 7 is shown as U+0007; a character whose conversion is empty is shown as U+0000.
            const unsigned code = wide.empty() ? 0u : static_cast<unsigned>(wide.front());
            shown += Substitute(mark(MessageString::CharacterMark), {Format("U+%04X", code)});
        }
    }
    return shown;
}
