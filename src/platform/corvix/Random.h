#pragma once

#include <cstdint>

namespace Cvx {

/// A small seeded generator (SplitMix64) that gives the same numbers everywhere.
class CRandom {
public:
    explicit CRandom(uint64_t seed = 0) : state(seed) {}

    uint64_t Next() {
        uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }
    /// From `first` to `last`, both included.
    int Between(int first, int last) {
        return static_cast<int>(first +
                                static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{last} - first + 1)));
    }
    double Uniform(double low = 0, double high = 1) { return low + (high - low) * (Next() >> 11) * 0x1p-53; }
    bool Chance(double probability) { return Uniform() < probability; }

private:
    uint64_t state;
};

}  // namespace Cvx
