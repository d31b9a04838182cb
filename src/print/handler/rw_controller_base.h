// Tells the engine about the page number, and lets a print handler adjust each item. The engine may hold
// it longer than the handler lives; it then prints no page number and adjusts nothing.
#pragma once

#include "base/com_object.h"
#include "suite/print_callbacks.h"

class CPrintHandlerBase;

class RWControllerBase : public CountedObject<PlainCount, IRWController> {
public:
    // Null detaches.
    void Attach(CPrintHandlerBase* handler) { handler_ = handler; }

    int __stdcall RWControllerCall3() override { return 1; }
    int __stdcall GetPageInfo(PageInfo* info) override;
    void __stdcall RWControllerCall5() override {}
    int __stdcall RWControllerCall6(int, int) override { return 1; }
    void __stdcall RWControllerCall7(int, int) override {}
    int __stdcall RWControllerCall8(int a1) override { return a1 == 1; }
    int __stdcall RWControllerCall9(int, int a2) override { return a2; }
    int __stdcall RWControllerCall10(int, int, int) override { return 0; }
    void __stdcall RWControllerCall11(int, int* target, int value) override {
        if (target) *target = value;
    }
    void __stdcall RWControllerCall12(int, int, int) override {}
    void __stdcall RWControllerCall13(int) override {}
    void __stdcall RWControllerCall14(int) override {}
    int __stdcall RWControllerCall15(int, int, int a3) override { return a3 != 0; }
    int __stdcall RWControllerCall16(int) override { return 0; }
    int __stdcall RWControllerCall17(int, int) override { return 0; }
    void __stdcall RWControllerCall18(int) override {}
    void __stdcall RWControllerCall19(int) override {}
    int __stdcall AdjustItem(int itemId, ItemAttributes* attributes) override;

private:
    CPrintHandlerBase* handler_ = nullptr;
};
