// A PrintBook of values that the test gives, for the print interface of that identifier.
#pragma once

#include <map>

#include "base/variant.h"
#include "print/handler/print_book_base.h"

class FakePrintBook : public CPrintBookBase {
public:
    explicit FakePrintBook(const IID& iid = IID_IUnknown) : CPrintBookBase(iid) {}
    int __stdcall Open() override { return 1; }
    int __stdcall GetPrintValue(int item, VARIANT* value) override {
        return values.contains(item) && SUCCEEDED(values[item].CopyTo(value));
    }

    std::map<int, Variant> values;
};
