#include "base/module.h"

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// DllCanUnloadNow may be asked from another thread.
std::atomic<long> lockCount;

}  // namespace

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

void LockModule() { ++lockCount; }
void UnlockModule() { --lockCount; }
long ModuleLockCount() { return lockCount; }
