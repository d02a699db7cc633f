#include "training/EigenBlocking.h"

#include <Eigen/Core>
#include <cstddef>
#include <mutex>

namespace Draveth::Patterns {

namespace {

/// The library's own sizes for processors that it cannot ask. The committed patterns were trained where the first-level
/// cache has this size.
constexpr std::ptrdiff_t Level1 = 32 * 1024;
constexpr std::ptrdiff_t Level2 = 256 * 1024;
constexpr std::ptrdiff_t Level3 = 2 * 1024 * 1024;

}  // namespace

void FixBlockingSizes() {
    // The sizes are written only where they differ: once in a run, before any product reads them, unless something
    // else in the process set its own since.
    static std::mutex lock;
    const std::lock_guard guard(lock);
    if (Eigen::l1CacheSize() != Level1 || Eigen::l2CacheSize() != Level2 || Eigen::l3CacheSize() != Level3)
        Eigen::setCpuCacheSizes(Level1, Level2, Level3);
}

}  // namespace Draveth::Patterns
