#pragma once

#include <cstddef>

namespace Draveth {

/// Counts the memory that the search of one word has asked for: its variants, and the vertices, steps, paths, queued
/// alternatives and machine states of its generator. Objects are charged nominal sizes, so that the search
/// stops at the same place on every machine. The count lives as long as the program, so no search can find it missing.
class CContextStack {
public:
    static void Reset() { used = 0; }
    static void Charge(size_t nominalBytes) { used += nominalBytes; }
    static size_t Used() { return used; }

private:
    static inline size_t used = 0;
};

/// True when the search of the current word must stop making variants.
inline bool IsContextStackLarge() {
    return CContextStack::Used() >= 0x70000;
}

}  // namespace Draveth
