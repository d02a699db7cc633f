#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Draveth::Patterns {

/// Calls `work(0)` to `work(count - 1)` on all cores, in threads of its own. Each call must write only to a place of
/// its own, so that the result does not depend on the schedule. The first exception reaches the caller.
template <class Work>
void ForEachInParallel(size_t count, Work work) {
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto takeTurns = [&] {
        try {
            for (size_t index; (index = next++) < count;)
                work(index);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            failure = failure ? failure : std::current_exception();
            next = count;
        }
    };
    {
        // The caller takes no turns: the engine keeps recent images and their features per thread, and a cache of the
        // caller's would outlive the call and drop its counted images while the workers of a later call count them.
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); i++)
            threads.emplace_back(takeTurns);
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace Draveth::Patterns
