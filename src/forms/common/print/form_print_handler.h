// The print handler of a form: it answers the engine from the form's tables and its PrintBook.
#pragma once

#include "forms/common/form_info.h"
#include "print/handler/print_book_base.h"
#include "print/handler/print_handler_base.h"

class CTodokedeNPrintHandler : public CPrintHandlerBase {
public:
    explicit CTodokedeNPrintHandler(const TodokedeFormInfo& form) : form_(form) {}

    int __stdcall Terminate() override;
    int GetElementVariant(int elementId, int argument) override;
    int SelectPrintLayout(int argument) override;
    bool AdjustFontSizes(int itemId, ItemAttributes& attributes) override;

protected:
    bool InitializePrintData() override;
    IPrintBook* PrintBook() override { return printBook_.Get(); }

private:
    ComPtr<IPrintBook> CreatePrintBook() const;
    void BuildPrintFieldMap();
    // 0 when it cannot be read.
    int Edition();

    const TodokedeFormInfo& form_;
    ComPtr<IPrintBook> printBook_;
};
