#include "client/command/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace Draveth::Client {

void PrepareHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(DRAVETH_SANITIZE)
    constexpr size_t HugePageSize = 2 << 20;
    // Only address space: a page is paid for when it is first touched.
    constexpr size_t Reserve = 14 * HugePageSize;
    mallopt(M_MMAP_THRESHOLD, Reserve + 2 * HugePageSize);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);
    if (void* const block = std::malloc(Reserve)) {
        const uintptr_t start = (reinterpret_cast<uintptr_t>(block) + HugePageSize - 1) & ~(HugePageSize - 1);
        madvise(reinterpret_cast<void*>(start), Reserve - HugePageSize, MADV_HUGEPAGE);
        std::free(block);
    }
#endif
}

}  // namespace Draveth::Client
