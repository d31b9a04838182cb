// Loaded into 32-bit Wine when it runs under qemu-i386 (see use_emulator in setup.sh), to make up for
// two things in which QEMU 7.2 differs from Linux. It is built without the 32-bit C headers.
extern int* __errno_location(void);
extern long syscall(long number, ...);
extern int munmap(void* address, unsigned size);
extern int unsetenv(const char* name);

// Wine's children are not all 32-bit programs.
__attribute__((constructor)) static void HideFromChildren(void) { unsetenv("LD_PRELOAD"); }

enum { kMmap2 = 192, kPageSize = 4096, kFixedNoReplace = 0x100000, kExists = 17, kInvalid = 22 };

static void* Failure(int error) {
    *__errno_location() = error;
    return (void*)-1;
}

// QEMU takes MAP_FIXED_NOREPLACE for a hint, and Wine then searches the address space for minutes.
void* mmap64(void* address, unsigned size, int protection, int flags, int file, unsigned long long offset) {
    if (offset % kPageSize) return Failure(kInvalid);
    void* const mapped = (void*)syscall(kMmap2, address, size, protection, flags, file, (long)(offset / kPageSize));
    if (!(flags & kFixedNoReplace) || mapped == address || mapped == (void*)-1) return mapped;
    munmap(mapped, size);
    return Failure(kExists);
}

typedef void Handler(int signal, void* info, void* context);
struct Action {
    Handler* handler;
    unsigned mask[32];
    int flags;
    void* restorer;
};
extern int __sigaction(int signal, const struct Action* action, struct Action* old);

enum { kSegv = 11, kWithInfo = 4, kTrapNumberWord = 17, kPageFault = 14 };
static Handler* faultHandler;

// QEMU leaves the trap number out of the signal context, and Wine tells a page fault by it.
static void OnFault(int signal, void* info, void* context) {
    int* const trap = (int*)context + kTrapNumberWord;
    if (*trap == -1) *trap = kPageFault;
    faultHandler(signal, info, context);
}

int sigaction(int signal, const struct Action* action, struct Action* old) {
    if (signal != kSegv || !action || !(action->flags & kWithInfo)) return __sigaction(signal, action, old);
    struct Action wrapped = *action;
    faultHandler = action->handler;
    wrapped.handler = OnFault;
    return __sigaction(signal, &wrapped, old);
}
