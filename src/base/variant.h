// An owning VARIANT, and reading any VARIANT by its type.
#pragma once

#include <string>
#include <string_view>

#include "base/win32.h"

// A value that is empty or cannot be converted counts as 0, or as the empty text.
int VariantToInt(const VARIANT& value);
double VariantToDouble(const VARIANT& value);
std::string VariantToText(const VARIANT& value);

class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    explicit Variant(int number);
    explicit Variant(double number);
    explicit Variant(std::string_view text);
    explicit Variant(const VARIANT& other);
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }
    Variant& operator=(Variant other) noexcept;
    ~Variant() { VariantClear(this); }

    bool IsEmpty() const { return vt == VT_EMPTY; }
    int ToInt() const { return VariantToInt(*this); }
    double ToDouble() const { return VariantToDouble(*this); }
    std::string ToText() const { return VariantToText(*this); }

    // Replaces what the target holds.
    HRESULT CopyTo(VARIANT* target) const {
        return target ? VariantCopy(target, const_cast<Variant*>(this)) : E_POINTER;
    }
};
