// The print handler of a form: it answers the engine from the form's tables and its PrintBook.
#pragma once

#include "forms/common/form_info.h"
#include "print/handler/print_book_base.h"
#include "print/handler/print_handler_base.h"

class CTodokedeNPrintHandler : public CPrintHandlerBase {
public:
    explicit CTodokedeNPrintHandler(const TodokedeFormInfo& form) : form_(form) {}

    int __stdcall Terminate() override;
    bool GetPrintFieldText(int fieldId, char* buffer) override;
    int GetElementVariant(int elementId, int argument) override;
    int SelectPrintLayout(int argument) override;
    bool AdjustFontSizes(int itemId, ItemAttributes& attributes) override;

    // Whether the page placed the boxes of the personal number, and whether it took a digit of it: the
    // notice and the note follow the page, not the edition.
    bool PlacedPersonalNumber() const { return placedPersonalNumber_; }
    bool CarriedPersonalNumber() const { return carriedPersonalNumber_; }

protected:
    bool InitializePrintData() override;
    IPrintBook* PrintBook() override { return printBook_.Get(); }

private:
    ComPtr<IPrintBook> CreatePrintBook() const;
    void BuildPrintFieldMap();
    // 0 when it cannot be read.
    int Edition();
    bool IsPersonalNumberBox(int fieldId);

    const TodokedeFormInfo& form_;
    ComPtr<IPrintBook> printBook_;
    bool corporation_ = false;
    bool placedPersonalNumber_ = false;
    bool carriedPersonalNumber_ = false;
};
