// Texts are std::string in code page 932 inside, and BSTRs where they cross a COM boundary.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/win32.h"

inline constexpr UINT kJapaneseCodePage = 932;

std::wstring ToWide(std::string_view text, UINT codePage = kJapaneseCodePage);
std::string ToAnsi(std::wstring_view text, UINT codePage = kJapaneseCodePage);
// A null text, and so a null BSTR, is the empty text.
std::string ToAnsi(const wchar_t* text);

// Owns a BSTR and passes as one.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text);
    explicit Bstr(std::string_view text) : Bstr(ToWide(text)) {}
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
    Bstr& operator=(Bstr&& other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~Bstr() { SysFreeString(text_); }

    operator BSTR() const { return text_; }
    std::string Text() const { return ToAnsi(text_); }

    // The address for an out argument; what was held is freed first.
    BSTR* Put() {
        SysFreeString(Detach());
        return &text_;
    }
    [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};
