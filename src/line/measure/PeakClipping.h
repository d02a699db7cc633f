#pragma once

#include <algorithm>
#include <span>

namespace Draveth {

/// Lowers every value to the higher of its two neighbours at the given distance, in place and from the front, so
/// that peaks no broader than that vanish while steps stay. There must be at least twice that many values.
template <class Value>
void ClipPeaks(std::span<Value> values, int distance) {
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < distance; ++i)
        values[i] = std::min(values[i], values[i + distance]);
    for (int i = distance; i < count - distance; ++i)
        values[i] = std::min(values[i], std::max(values[i - distance], values[i + distance]));
    for (int i = count - distance; i < count; ++i)
        values[i] = std::min(values[i], values[i - distance]);
}

}  // namespace Draveth
