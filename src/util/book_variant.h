// A value that writes every change through to the VARIANT of a caller. Failures throw ComError.
#pragma once

#include <string>
#include <string_view>

#include "base/bstr.h"
#include "base/variant.h"

class CBookVariantBase {
public:
    CBookVariantBase() = default;
    // Starts as a copy of the target, which stays the caller's.
    explicit CBookVariantBase(VARIANT* target);

    // The target when there is one, else the own value.
    VARIANT* GetVariant() { return target_ ? target_ : &value_; }
    std::string GetString() const;
    // Never null; valid until the value changes or this is asked again.
    BSTR GetBstr();

    // A boolean or an error code keeps its type.
    void SetInt(int number);
    // A date keeps its type.
    void SetDouble(double number);
    void CopyToTarget();

protected:
    void Set(Variant value);

private:
    Variant value_;
    Bstr text_;
    VARIANT* target_ = nullptr;
};

class CKorvashVariant : public CBookVariantBase {
public:
    using CBookVariantBase::CBookVariantBase;

    void SetString(std::string_view text) { Set(Variant(text)); }
};
