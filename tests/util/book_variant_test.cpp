/*
 * Checks CKorvashVariant, a wrapper that reads and writes either its own value or a Variant passed
 * by pointer. With a pointer it works directly on the target, which must outlive it and keeps the
 * result afterwards.
 */
#include "util/book_variant.h"

#include <gtest/gtest.h>

#include "base/guard.h"

TEST(BookVariant, WritesThroughToATargetThatOutlivesIt) {
    Variant target(5);
    {
        CKorvashVariant value(&target);
        EXPECT_EQ(value.GetVariant(), &target);
        EXPECT_EQ(value.GetString(), "5");
        value.SetString("届出");
    }
    EXPECT_EQ(target.vt, VT_BSTR);
    EXPECT_EQ(target.ToText(), "届出");
    EXPECT_THROW(CKorvashVariant(nullptr), ComError);
}

TEST(BookVariant, BooleansAndDatesKeepTheirType) {
    Variant target;
    target.vt = VT_BOOL;
    // Any nonzero number becomes VARIANT_TRUE, so 7 is not kept.
    CKorvashVariant(&target).SetInt(7);
    EXPECT_EQ(target.vt, VT_BOOL);
    EXPECT_EQ(target.boolVal, VARIANT_TRUE);
    // A double does not fit a boolean, so the type changes here, whereas a date target keeps its
    // own.
    CKorvashVariant(&target).SetDouble(1.5);
    EXPECT_EQ(target.vt, VT_R8);
    target.vt = VT_DATE;
    CKorvashVariant(&target).SetDouble(2.5);
    EXPECT_EQ(target.vt, VT_DATE);
    EXPECT_EQ(target.date, 2.5);
}

TEST(BookVariant, AlwaysHasARealText) {
    CKorvashVariant value;
    EXPECT_STREQ(value.GetBstr(), L"");
    value.SetInt(123);
    EXPECT_STREQ(value.GetBstr(), L"123");

    Variant target;
    target.vt = VT_BSTR;
    // A string variant that was given no text reads as empty, not as a null pointer; VT_NULL
    // throws instead.
    EXPECT_STREQ(CKorvashVariant(&target).GetBstr(), L"");
    target.vt = VT_NULL;
    EXPECT_THROW(CKorvashVariant(&target).GetString(), ComError);
}
