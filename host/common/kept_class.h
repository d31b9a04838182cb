// Keeps the class object of a class that is made again and again registered in this thread's apartment,
// so that each CoCreateInstance of it is served there instead of reading its server from the registry.
#pragma once

#include "base/win32.h"

class KeptClass {
public:
    // Without a server for the class it keeps nothing, and making the class fails as before.
    explicit KeptClass(const CLSID& clsid);
    KeptClass(const KeptClass&) = delete;
    KeptClass& operator=(const KeptClass&) = delete;
    ~KeptClass();

private:
    DWORD cookie_ = 0;
};
