#pragma once

#include "geometry/Angle.h"
#include "platform/corvix/Assert.h"
#include "shape/contour/ContourStep.h"

// The sides of a pixel that face a direction.

namespace Draveth {

constexpr PixelSide OppositeSide(PixelSide side) {
    return static_cast<PixelSide>((static_cast<int>(side) + 2) % 4);
}

/// The side that faces a direction best.
constexpr PixelSide SideCodeOfAngle(int direction) {
    const int angle = NormalizeAngle(direction);
    if (Abs(angle) <= 45)
        return PixelSide::East;
    if (Abs(angle) > 135)
        return PixelSide::West;
    return angle > 0 ? PixelSide::South : PixelSide::North;
}

/// The side that faces it second best. The angle must be brought round already, into (-180, 180].
constexpr PixelSide SecondSideCodeOfAngle(int angle) {
    CVX_ASSERT(angle > -180 && angle <= 180);
    if (Abs(angle) <= 45 || Abs(angle) > 135)
        return angle > 0 ? PixelSide::South : PixelSide::North;
    return Abs(angle) <= 90 ? PixelSide::East : PixelSide::West;
}

}  // namespace Draveth
