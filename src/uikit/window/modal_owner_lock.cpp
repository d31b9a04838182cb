#include "uikit/window/modal_owner_lock.h"

#include "uikit/window/np_kit_window.h"

ModalOwnerLock::ModalOwnerLock(NPKitWindow* owner) : owner_(owner) {
    if (owner_) owner_->EnableKitWindow(false);
}

ModalOwnerLock::~ModalOwnerLock() {
    if (!owner_) return;
    owner_->EnableKitWindow(true);
    const HWND active = owner_->Host() ? owner_->Host()->GetActiveChildWindow() : nullptr;
    if (IsWindow(active) && active == owner_->GetKitHWND()) owner_->Kit()->Activate();
}
