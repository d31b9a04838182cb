/*
 * Walks up to 64 heaps of the process and sums the sizes of their busy blocks.
 */
#include "host/app/replay/heap.h"

#include <algorithm>
#include <span>

#include "base/win32.h"

namespace app {

std::size_t HeapInUse() {
    HANDLE heaps[64];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    std::size_t bytes = 0;
    for (const HANDLE heap : std::span(heaps, count)) {
        // Other threads must not change the heap between two steps of the walk.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

}  // namespace app
