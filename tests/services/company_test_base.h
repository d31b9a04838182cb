// A fresh company, reached through the registered DLL as the host and the add-in reach it.
#pragma once

#include <gmock/gmock.h>

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/variant.h"
#include "host/common/company.h"
#include "suite/data_store.h"
#include "tests/support/temp_folder.h"

// Items of form 10_3.
constexpr ItemKey kYear{8400};
constexpr ItemKey kPostalCode{8406};
constexpr ItemKey kName{8413};
constexpr ItemKey kSharesHeld{8432};
constexpr ItemKey kShareRatio{8434};
constexpr ItemKey kEdition{8451};
constexpr ItemKey kCorporateNumber{8452};

class CompanyTestBase : public testing::Test {
protected:
    using Store = ComPtr<ITodokedeDataStore>;

    void SetUp() override { Restart(); }

    // As a new host would find the folder. No store may be held.
    void Restart() {
        company_.Reset();
        company_ = CreateComObject<ICompany>(kCompanyClass);
        ASSERT_TRUE(company_);
        ASSERT_EQ(company_->Open(ToWide(folder_.Path())), "");
    }

    static Store NewStore() {
        return CreateComObject<ITodokedeDataStore>(kDataStoreClass, CLSCTX_INPROC_SERVER,
                                                   Guid("{B61E595A-1CA7-4767-9E74-0A45FC66745A}"));
    }

    static Store OpenStore(AccessMode mode = AccessMode::Edit) {
        Store store = NewStore();
        store->SetAccessMode(mode);
        EXPECT_TRUE(store->Open());
        return store;
    }

    static Variant Read(const Store& store, ItemKey key) {
        Variant value;
        StoreItemInfo info;
        EXPECT_TRUE(store->GetValue(&key, &value, &info));
        return value;
    }

    template <class Held>
    static bool Write(const Store& store, ItemKey key, Held held) {
        const Variant value(held);
        return store->SetValue(&key, &value);
    }

    static std::string ErrorText(const Store& store) {
        Bstr text;
        store->GetErrorText(text.Put());
        return text.Text();
    }

    std::string FormFile() const { return folder_ / "form_10_3.dat"; }

    TempFolder folder_;
    ComPtr<ICompany> company_;
};
