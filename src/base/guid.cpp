/*
 * Turns a GUID into braced text; its 38 characters and the null fill the buffer.
 */
#include "base/guid.h"

#include <iterator>

#include "base/bstr.h"

std::string GuidText(const GUID& guid) {
    wchar_t text[39];
    StringFromGUID2(guid, text, std::size(text));
    return ToAnsi(text);
}
