#pragma once

#include "geometry/ImagePoint.h"

namespace Draveth {

/// A unit step along pixel edges. Vertex (x, y) is the top-left corner of pixel (x, y), and a contour
/// keeps the ink on its right-hand side.
enum class ContourStep : uint8_t { Right, Down, Left, Up };

enum class PixelSide : uint8_t { East, South, West, North };

constexpr CImageVector StepVector(ContourStep step) {
    constexpr CImageVector Vectors[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return Vectors[static_cast<int>(step)];
}

/// The vertex where a step ends.
constexpr CImagePoint VertexAfter(CImagePoint vertex, ContourStep step) {
    const CImageVector move = StepVector(step);
    return CImagePoint::Make(vertex.x + move.dx, vertex.y + move.dy);
}

/// The ink pixel beside the step that leaves a vertex.
constexpr CImagePoint PixelOfStep(CImagePoint vertex, ContourStep step) {
    constexpr CImageVector Offsets[] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
    const CImageVector offset = Offsets[static_cast<int>(step)];
    return CImagePoint::Make(vertex.x + offset.dx, vertex.y + offset.dy);
}

/// The side of its ink pixel along which a step runs.
constexpr PixelSide SideOfStep(ContourStep step) {
    return static_cast<PixelSide>((static_cast<int>(step) + 3) % 4);
}

/// A right turn goes round a corner of the same pixel; any other step moves on to the next pixel.
constexpr bool IsRightTurn(ContourStep step, ContourStep next) {
    return (static_cast<int>(step) + 1) % 4 == static_cast<int>(next);
}

}  // namespace Draveth
