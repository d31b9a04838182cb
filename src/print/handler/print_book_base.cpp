/*
 * Gives a PrintBook its COM identity and lifetime, answering to IUnknown and the one identifier
 * its constructor received.
 */
#include "print/handler/print_book_base.h"

HRESULT CPrintBookBase::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IID_IUnknown && iid != iid_) return E_NOINTERFACE;
    *out = static_cast<IPrintBook*>(this);
    AddRef();
    return S_OK;
}

ULONG CPrintBookBase::Release() {
    const ULONG left = count_.Release();
    if (left == 0) delete this;
    // Uses the local copy, as count_ may be gone.
    return left;
}
