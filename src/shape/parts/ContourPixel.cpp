/*
 * Steps round a contour's closed pixel chain and derives the direction at a place from its two
 * neighbouring steps.
 */
#include "shape/parts/ContourPixel.h"

#include "geometry/Angle.h"
#include "platform/corvix/Rounding.h"
#include "shape/contour/RasterToContourMap.h"

namespace Draveth {

namespace {

int StepDirection(CImageVector step) {
    static constexpr int Directions[3][3] = {{-135, -90, -45}, {180, UndefinedDirection, 0}, {135, 90, 45}};
    return Directions[step.dy + 1][step.dx + 1];
}

}  // namespace

CContourPixel::CContourPixel(const CContourPosition& position)
    : contour(position.contour), index(position.pixelIndex) {}

CContourPixel CContourPixel::Next(int steps) const {
    const int count = Contour().PixelCount();
    // Reducing the steps first keeps the sum from overflowing; from index 2 of 10, -5 steps give
    // -3, which wraps to 7.
    return {Contour(), Cvx::FloorMod(index + steps % count, count)};
}

CContourPixel CContourPixel::Prev(int steps) const {
    // The remainder is taken before the negation, since INT_MIN cannot be negated.
    return Next(-(steps % Contour().PixelCount()));
}

int CContourPixel::TangentDirection() const {
    return TangentDirectionAt(Contour().Pixels(), index);
}

int TangentDirectionAt(std::span<const CImagePoint> chain, int index) {
    const int last = static_cast<int>(chain.size()) - 1;
    const int arriving = StepDirection(chain[index] - chain[index == 0 ? last : index - 1]);
    const int leaving = StepDirection(chain[index == last ? 0 : index + 1] - chain[index]);
    // Half the normalised turn is added, as a plain mean fails across 180: arriving at 135 and
    // leaving at -135 gives 180, not 0.
    return NormalizeAngle(arriving + NormalizeAngle(leaving - arriving) / 2);
}

}  // namespace Draveth
