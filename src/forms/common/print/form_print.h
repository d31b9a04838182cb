// The print job of a form; the form's own job only names its handler.
#pragma once

#include "forms/common/print/form_print_handler.h"
#include "print/handler/print_handler.h"
#include "print/job/korvash_print.h"

class TodokedeNPrint : public CKorvashPrint {
public:
    using CKorvashPrint::CKorvashPrint;

    // Whether a page of this job had the boxes of the personal number, and whether it carried the number.
    bool PlacedPersonalNumber() const { return handler_ && handler_->PlacedPersonalNumber(); }
    bool CarriedPersonalNumber() const { return handler_ && handler_->CarriedPersonalNumber(); }

protected:
    virtual ComPtr<CTodokedeNPrintHandler> CreateFormHandler() = 0;
    ComPtr<IPrintHandler> CreateHandler() final {
        handler_ = CreateFormHandler();
        return handler_;
    }
    // A preview shows exactly what a print would.
    void SetupHandler(IPrintHandler& handler) override { handler.SetPreviewMode(0); }

private:
    ComPtr<CTodokedeNPrintHandler> handler_;
};
