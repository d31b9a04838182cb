/*
 * Converts VARIANTs through Automation's own rules and gives Variant its copying and assignment.
 * The three readers share Converted, whose empty result stands for failure and becomes 0 or an
 * empty text.
 */
#include "base/variant.h"

#include <utility>

#include "base/bstr.h"
#include "base/guard.h"

namespace {

// Empty when the value cannot be converted.
Variant Converted(const VARIANT& value, VARTYPE type) {
    Variant result;
    if (FAILED(VariantChangeType(&result, const_cast<VARIANT*>(&value), 0, type))) return {};
    return result;
}

}  // namespace

int VariantToInt(const VARIANT& value) {
    const Variant number = Converted(value, VT_I4);
    return number.IsEmpty() ? 0 : number.lVal;
}

double VariantToDouble(const VARIANT& value) {
    const Variant number = Converted(value, VT_R8);
    return number.IsEmpty() ? 0 : number.dblVal;
}

std::string VariantToText(const VARIANT& value) {
    if (value.vt == VT_BSTR) return ToAnsi(value.bstrVal);
    const Variant text = Converted(value, VT_BSTR);
    return text.IsEmpty() ? std::string() : ToAnsi(text.bstrVal);
}

Variant::Variant(int number) : Variant() {
    vt = VT_I4;
    lVal = number;
}

Variant::Variant(double number) : Variant() {
    vt = VT_R8;
    dblVal = number;
}

Variant::Variant(std::string_view text) : Variant() {
    // The type stays VT_EMPTY until the string is in place: if Bstr throws, the destructor still
    // runs and must find nothing to free.
    bstrVal = Bstr(text).Detach();
    vt = VT_BSTR;
}

Variant::Variant(const VARIANT& other) : Variant() {
    ThrowIfFailed(VariantCopy(this, const_cast<VARIANT*>(&other)));
}

Variant& Variant::operator=(Variant other) noexcept {
    // Swapping as plain VARIANT avoids Variant's own assignment, which would call this operator
    // again without end.
    std::swap<VARIANT>(*this, other);
    return *this;
}
