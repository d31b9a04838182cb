/*
 * Checks the base layer: GUID text, COM lifetime and identity, variant conversion and the
 * exception guards. The lifetime test compares absolute module lock counts, so it needs every
 * other COM object to be gone by then.
 */
#include <gtest/gtest.h>

#include "base/bstr.h"
#include "base/class_factory.h"
#include "base/guard.h"
#include "base/variant.h"

namespace {

struct IFirst : IUnknown {
    static constexpr IID kIid = Guid("{0123ABCD-4567-89EF-0A1B-2C3D4E5F6071}");
};
struct ISecond : IUnknown {
    static constexpr IID kIid = Guid("{0123ABCD-4567-89EF-0A1B-2C3D4E5F6072}");
};
class Both : public ComObject<IFirst, ISecond> {};

TEST(Guid, ReadsAsTheSystemWritesIt) {
    EXPECT_EQ(GuidText(IFirst::kIid), "{0123ABCD-4567-89EF-0A1B-2C3D4E5F6071}");
}

TEST(ComObject, HoldsTheModuleUntilTheLastReferenceOfAnyInterfaceGoes) {
    ComPtr<IFirst> first = MakeCom<Both>();
    ComPtr<ISecond> second = first.As<ISecond>();
    ASSERT_TRUE(second);
    // COM identity: asking for IUnknown gives the same pointer whichever interface is asked.
    EXPECT_EQ(first.As<IUnknown>().Get(), second.As<IUnknown>().Get());
    EXPECT_FALSE(first.As<IClassFactory>());

    first.Reset();
    EXPECT_EQ(ModuleLockCount(), 1);
    second.Reset();
    EXPECT_EQ(ModuleLockCount(), 0);
}

TEST(Variant, IsReadByItsTypeAndWhatCannotBeConvertedIsZero) {
    EXPECT_EQ(Variant(4.0).ToInt(), 4);
    EXPECT_EQ(Variant(4).ToDouble(), 4.0);
    EXPECT_EQ(Variant("12").ToInt(), 12);
    EXPECT_EQ(Variant("表").ToInt(), 0);
    // A number beyond the range of int gives zero, not the nearest limit.
    EXPECT_EQ(Variant(1e30).ToInt(), 0);
    EXPECT_EQ(Variant().ToText(), "");
    EXPECT_EQ(Variant(Variant("①～－表")).ToText(), "①～－表");
}

TEST(Guard, TurnsExceptionsIntoAnswers) {
    // A thrown int is no std::exception, yet it too must stop here: Guard answers 0 and
    // GuardResult E_FAIL.
    EXPECT_EQ(Guard([]() -> int { throw 1; }), 0);
    EXPECT_EQ(GuardResult([]() -> HRESULT { throw ComError(E_POINTER); }), E_POINTER);
    EXPECT_EQ(GuardResult([]() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(GuardResult([]() -> HRESULT { throw 1; }), E_FAIL);
}

}  // namespace
