#include "base/bstr.h"

#include <new>

std::wstring ToWide(std::string_view text, UINT codePage) {
    // No byte gives more than one UTF-16 unit.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

std::string ToAnsi(std::wstring_view text, UINT codePage) {
    constexpr size_t kMostBytesPerUnit = 3;
    std::string narrow(text.size() * kMostBytesPerUnit, '\0');
    narrow.resize(WideCharToMultiByte(codePage, 0, text.data(), text.size(), narrow.data(), narrow.size(),
                                      /*lpDefaultChar=*/nullptr, /*lpUsedDefaultChar=*/nullptr));
    return narrow;
}

std::string ToAnsi(const wchar_t* text) { return text ? ToAnsi(std::wstring_view(text)) : std::string(); }

Bstr::Bstr(std::wstring_view text) : text_(SysAllocStringLen(text.data(), text.size())) {
    if (!text_) throw std::bad_alloc();
}
