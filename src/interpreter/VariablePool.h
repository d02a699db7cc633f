#pragma once

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

// Variables are made and destroyed for every declaration and every call, so they come from pools of blocks of one
// size each, in place of the general allocator.

namespace Draveth::Interp {

// Memory that holds no variable is marked unusable for the address sanitizer, and usable again when it is handed out.
inline void Poison([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(memory, size);
#endif
}
inline void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
}

/// Blocks of N bytes carved from pages of 64 KB. A returned block goes on a free list and is the next one handed out;
/// the pages go back only when the pool is destroyed at exit. Every run shares the pool: its lock is held only while
/// a block is taken or returned. Under the address sanitizer a block not handed out is poisoned, so that a variable
/// used after it was destroyed is still reported although its block lives on.
template <size_t N>
class CQelVariableAllocator {
public:
    static constexpr size_t PageSize = 0x10000;
    static_assert(N >= sizeof(void*) && N <= PageSize && N % alignof(void*) == 0);

    CQelVariableAllocator() = default;
    CQelVariableAllocator(const CQelVariableAllocator&) = delete;
    CQelVariableAllocator& operator=(const CQelVariableAllocator&) = delete;
    ~CQelVariableAllocator() {
        for (std::byte* page : pages) {
            Unpoison(page, PageSize);
            ::operator delete(page);
        }
    }

    /// The pool of the variables of N bytes, made when it is first used.
    static CQelVariableAllocator& Pool() {
        static CQelVariableAllocator pool;
        return pool;
    }

    void* Alloc() {
        const std::scoped_lock lock(mutex);
        if (freeList != nullptr) {
            FreeBlock* block = freeList;
            Unpoison(block, N);
            freeList = block->next;
            return block;
        }
        if (pages.empty() || carved + N > PageSize) {
            pages.reserve(pages.size() + 1);
            pages.push_back(static_cast<std::byte*>(::operator new(PageSize)));
            Poison(pages.back(), PageSize);
            carved = 0;
        }
        void* block = pages.back() + carved;
        carved += N;
        Unpoison(block, N);
        return block;
    }

    void Free(void* block) {
        if (block == nullptr)
            return;
        const std::scoped_lock lock(mutex);
        freeList = ::new (block) FreeBlock{freeList};
        Poison(block, N);
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    std::mutex mutex;
    std::vector<std::byte*> pages;
    size_t carved = 0;  ///< bytes of the last page handed out
    FreeBlock* freeList = nullptr;
};

}  // namespace Draveth::Interp
