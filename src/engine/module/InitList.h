#pragma once

#include <cstddef>
#include <span>

namespace Draveth {

/// Something to set up and to tear down. Either function may be null.
struct CInitTermEntry {
    void (*init)();
    void (*term)();
};

/// Sets entries up in order, and tears down in reverse those that were set up. It can be run again afterwards.
class CInitList {
public:
    constexpr explicit CInitList(std::span<const CInitTermEntry> entries) : entries(entries) {}

    /// If an entry throws, those before it are torn down and the exception goes on.
    void RunInitList();
    /// Goes on after an entry that throws an error of the engine's or faults, and then answers false. Any other
    /// exception ends the walk and goes on.
    bool RunTermList();

private:
    std::span<const CInitTermEntry> entries;
    size_t initializedCount = 0;
};

}  // namespace Draveth
