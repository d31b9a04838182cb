// A print handler whose field N prints item N, of values that the test gives.
#pragma once

#include "print/handler/print_handler_base.h"
#include "tests/support/fake_print_book.h"

class FakeHandler : public CPrintHandlerBase {
public:
    static constexpr int kEngineItem = 999;
    static constexpr int kField = 1000;
    static constexpr int kMaxLength = 52;

    int __stdcall Terminate() override {
        book.Reset();
        return 1;
    }
    bool AdjustFontSizes(int itemId, ItemAttributes& attributes) override {
        static constexpr FontFitEntry kFits[] = {{kEngineItem, kMaxLength}, {kField, kMaxLength}};
        return FitFontSize(kFits, itemId, attributes);
    }

    ComPtr<FakePrintBook> book = MakeCom<FakePrintBook>();
    bool opens = true;

protected:
    bool InitializePrintData() override {
        for (const int field : {kEngineItem, kField}) FieldMap().insert({field, {field}});
        return opens;
    }
    IPrintBook* PrintBook() override { return book.Get(); }
};
