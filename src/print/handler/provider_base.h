// Passes the engine's requests for texts and layouts to a print handler. The engine may hold it longer
// than the handler lives; it then answers 0 to whatever needs the form.
#pragma once

#include "base/com_object.h"
#include "suite/print_callbacks.h"

class CPrintHandlerBase;

class ProviderBase : public CountedObject<PlainCount, IProvider> {
public:
    // Null detaches.
    void Attach(CPrintHandlerBase* handler) { handler_ = handler; }
    void SetHandlerExtraValue(int value);

    int __stdcall IsReady() override { return handler_ != nullptr; }
    int __stdcall BeginDocument() override;
    void __stdcall ProviderCall5() override;
    int __stdcall ProviderCall6(int a1, int, int) override;
    void __stdcall ProviderCall7(int, int) override {}
    int __stdcall ProviderCall8() override;
    int __stdcall ProviderCall9(int, int, int) override { return 1; }
    void __stdcall ProviderCall10(int, int, int) override {}
    void __stdcall ProviderCall11(int) override {}
    void __stdcall ProviderCall12(int) override {}
    int __stdcall ProviderCall13(int, int) override;
    int __stdcall ProviderCall14(int a1, int, int) override;
    int __stdcall GetFieldText(int fieldId, char* text, int, int, int) override;
    int __stdcall GetFieldTextEx(int fieldId, char* text, int a3, int a4, int a5, int) override;
    void __stdcall ProviderCall17(int a1, int a2, int a3) override;
    void __stdcall ProviderCall18(int, int) override {}
    void __stdcall ProviderCall19(int, int, int, int) override {}
    void __stdcall ProviderCall20(int, int, int, int) override {}
    int __stdcall ProviderCall21(int a1, int, int a3, int) override;
    int __stdcall ProviderCall22(int a1, int, int a3, int) override;
    int __stdcall ProviderCall23(int a1, int, int a3, int, int) override;
    int __stdcall ProviderCall24(int, int, int, int) override;
    int __stdcall GetElementVariant(int elementId, int, int a3, int) override;
    int __stdcall SelectLayout(int a1) override;

private:
    template <class Operation, class... Arguments>
    auto Forward(Operation operation, Arguments... arguments);

    CPrintHandlerBase* handler_ = nullptr;
};
