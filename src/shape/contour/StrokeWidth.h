#pragma once

#include <cmath>

#include "geometry/FixedNumber.h"

namespace Draveth {

/// The width of an even stroke follows from its outline and its area by a quadratic equation.
/// This is the smaller root, (length - sqrt(discriminant)) / 4; the discriminant must not be negative.
inline CFixedNumber WidthOfStroke(int64_t length, int64_t discriminant) {
    const auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(discriminant)) * CFixedNumber::RawOne);
    return CFixedNumber::FromRaw(static_cast<int32_t>((length * CFixedNumber::RawOne - root) / 4));
}

}  // namespace Draveth
