// The print job of a form; the form's own job only names its handler.
#pragma once

#include "print/handler/print_handler.h"
#include "print/job/korvash_print.h"

class TodokedeNPrint : public CKorvashPrint {
public:
    using CKorvashPrint::CKorvashPrint;

protected:
    // A preview shows exactly what a print would.
    void SetupHandler(IPrintHandler& handler) override { handler.SetPreviewMode(0); }
};
