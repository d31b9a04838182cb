#include "util/book_variant.h"

#include <utility>

#include "base/guard.h"

CBookVariantBase::CBookVariantBase(VARIANT* target) : target_(target) {
    if (!target) throw ComError(E_POINTER);
    value_ = Variant(*target);
}

std::string CBookVariantBase::GetString() const {
    if (value_.IsEmpty() || value_.vt == VT_BSTR) return value_.ToText();
    Variant text = value_;
    ThrowIfFailed(VariantChangeType(&text, &text, /*wFlags=*/0, VT_BSTR));
    return text.ToText();
}

BSTR CBookVariantBase::GetBstr() {
    if (value_.vt == VT_BSTR && value_.bstrVal) return value_.bstrVal;
    text_ = Bstr(GetString());
    return text_;
}

void CBookVariantBase::SetInt(int number) {
    Variant value(number);
    if (value_.vt == VT_BOOL) value.boolVal = number ? VARIANT_TRUE : VARIANT_FALSE;
    if (value_.vt == VT_BOOL || value_.vt == VT_ERROR) value.vt = value_.vt;
    Set(std::move(value));
}

void CBookVariantBase::SetDouble(double number) {
    Variant value(number);
    if (value_.vt == VT_DATE) value.vt = VT_DATE;
    Set(std::move(value));
}

void CBookVariantBase::CopyToTarget() {
    if (target_) value_.CopyTo(target_);
}

void CBookVariantBase::Set(Variant value) {
    value_ = std::move(value);
    CopyToTarget();
}
