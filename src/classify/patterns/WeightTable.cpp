#include "classify/patterns/WeightTable.h"

#include <algorithm>

#include "classify/patterns/RecVariant.h"
#include "platform/corvix/Archive.h"

namespace Draveth {

int Approximate(int x, std::span<const CWeightPoint> table) {
    CVX_ASSERT(table.size() >= 2);
    if (x <= table.front().x)
        return table.front().y;
    if (x >= table.back().x)
        return table.back().y;
    const CWeightPoint* right = &table[1];
    while (x > right->x)
        right++;
    const CWeightPoint* left = right - 1;
    // A file's table may span the whole 32-bit range, from (INT32_MIN, INT32_MIN) to (INT32_MAX, INT32_MAX): its
    // rise times its run needs 65 bits, so the product is taken in 128. The quotient lies between the two weights, and
    // where fewer bits suffice the value is the same.
    const __int128 rise = int64_t{right->y} - left->y;
    return static_cast<int>(left->y +
                            static_cast<int64_t>(rise * (int64_t{x} - left->x) / (int64_t{right->x} - left->x)));
}

void CWeightTable::Read(Cvx::CArchive& archive) {
    points.resize(archive.CheckCount(archive.Read<int32_t>(), 2 * sizeof(int32_t)));
    for (CWeightPoint& point : points) {
        point.x = archive.Read<int32_t>();
        point.y = archive.Read<int32_t>();
    }
}

void CWeightTable::Write(Cvx::CArchive& archive) const {
    archive.Write<int32_t>(static_cast<int32_t>(points.size()));
    for (const CWeightPoint& point : points) {
        archive.Write<int32_t>(point.x);
        archive.Write<int32_t>(point.y);
    }
}

bool CWeightTable::IsValid(int best, int worst) const {
    const auto isInRange = [&](const CWeightPoint& point) {
        return point.x >= std::min(best, worst) && point.x <= std::max(best, worst) && point.y <= MaxVariantWeight;
    };
    const bool isOrdered = best < worst ? std::ranges::is_sorted(points, std::greater(), &CWeightPoint::y)
                                        : std::ranges::is_sorted(points, std::less(), &CWeightPoint::y);
    return points.size() >= 2 && isOrdered && std::ranges::all_of(points, isInRange);
}

}  // namespace Draveth
