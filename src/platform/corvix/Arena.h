#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Cvx {

/// Owns objects that are made one by one and end together, newest first, with their destructors run.
class CArena {
public:
    CArena() = default;
    CArena(const CArena&) = delete;
    CArena& operator=(const CArena&) = delete;
    ~CArena() { Reset(); }

    template <class T, class... Args>
    T* New(Args&&... args) {
        static_assert(alignof(T) <= Alignment);
        if constexpr (std::is_trivially_destructible_v<T>) {
            return new (Allocate(sizeof(T))) T(std::forward<Args>(args)...);
        } else {
            void* record = Allocate(sizeof(CCleanUp));
            T* object = new (Allocate(sizeof(T))) T(std::forward<Args>(args)...);
            cleanUps = new (record) CCleanUp{cleanUps, object, [](void* dying) { static_cast<T*>(dying)->~T(); }};
            return object;
        }
    }

    /// Raw room, aligned for any scalar.
    void* Allocate(size_t size) {
        size = (size + Alignment - 1) / Alignment * Alignment;
        if (size > room)
            return AllocateInNewBlock(size);
        room -= size;
        return std::exchange(free, free + size);
    }

    /// Searches are cut off by the memory they use. They charge a fixed nominal size for each object, so that results
    /// depend neither on the width of a pointer nor on a sanitizer.
    void Charge(size_t nominalBytes) { charged += nominalBytes; }
    size_t NominalBytes() const { return charged; }

    /// Destroys every object and clears the charge.
    void Reset();

private:
    static constexpr size_t Alignment = alignof(std::max_align_t);

    struct CBlock;
    struct CCleanUp {
        CCleanUp* older;
        void* object;
        void (*destroy)(void*);
    };

    CBlock* blocks = nullptr;
    CCleanUp* cleanUps = nullptr;
    std::byte* free = nullptr;
    size_t room = 0;
    size_t charged = 0;

    void* AllocateInNewBlock(size_t size);
};

}  // namespace Cvx
