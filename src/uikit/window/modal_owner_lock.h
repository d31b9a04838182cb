// Keeps a window disabled while a dialog or a question of its own is open.
#pragma once

class NPKitWindow;

class ModalOwnerLock {
public:
    // A null owner locks nothing.
    explicit ModalOwnerLock(NPKitWindow* owner);
    ModalOwnerLock(const ModalOwnerLock&) = delete;
    ModalOwnerLock& operator=(const ModalOwnerLock&) = delete;
    ~ModalOwnerLock();

private:
    NPKitWindow* owner_;
};
