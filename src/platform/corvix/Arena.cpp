#include "platform/corvix/Arena.h"

#include <algorithm>

namespace Cvx {

namespace {

// Under the sanitizers every object gets a block of its own, so that they see an overrun.
#ifdef DRAVETH_SANITIZE
constexpr size_t BlockSize = 0;
#else
constexpr size_t BlockSize = 16 * 1024;
#endif

}  // namespace

struct alignas(std::max_align_t) CArena::CBlock {
    CBlock* older;
};

void* CArena::AllocateInNewBlock(size_t size) {
    const size_t capacity = std::max(size, BlockSize);
    blocks = new (::operator new(sizeof(CBlock) + capacity)) CBlock{blocks};
    auto* start = reinterpret_cast<std::byte*>(blocks + 1);
    free = start + size;
    room = capacity - size;
    return start;
}

void CArena::Reset() {
    while (cleanUps) {
        const CCleanUp* newest = std::exchange(cleanUps, cleanUps->older);
        newest->destroy(newest->object);
    }
    while (blocks)
        ::operator delete(std::exchange(blocks, blocks->older));
    free = nullptr;
    room = charged = 0;
}

}  // namespace Cvx
