#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Cvx {
class CArchive;
}

namespace Draveth {

/// A corner of a piecewise-linear function; in a weight table, a distance and its weight.
struct CWeightPoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const CWeightPoint&) const = default;
};

/// The value at x of the function through two or more points of ascending x, level beyond its ends.
int Approximate(int x, std::span<const CWeightPoint> table);

/// Turns a classifier's distance into a weight.
class CWeightTable {
public:
    CWeightTable() = default;
    CWeightTable(std::initializer_list<CWeightPoint> points) : points(points) {}

    std::span<const CWeightPoint> Points() const { return points; }
    int16_t WeightOf(int distance) const { return static_cast<int16_t>(Approximate(distance, points)); }

    void Assign(std::span<const CWeightPoint> newPoints) { points.assign(newPoints.begin(), newPoints.end()); }
    void Reserve(int capacity) { points.reserve(capacity); }
    void Read(Cvx::CArchive& archive);
    void Write(Cvx::CArchive& archive) const;

    /// True when there are two points or more, every x lies between the bounds, no weight is above the
    /// highest, and the weights never rise on the way from `best` to `worst`.
    bool IsValid(int best, int worst) const;

    bool operator==(const CWeightTable&) const = default;

private:
    std::vector<CWeightPoint> points;
};

}  // namespace Draveth
