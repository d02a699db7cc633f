// Straight walks through the pixels of an image.

#include "shape/RecognizerImage.h"
#include "shape/tools/PixelSides.h"
#include "shape/tools/RasterAndContourTools.h"

namespace Draveth {

namespace {

/// The pixels of an image by their line coordinates. All beyond the frame are white.
class CPixels {
public:
    explicit CPixels(const CRecognizerImage& image) : raster(image.RasterImage()), frame(image.Rect()) {}

    bool IsBlack(CImagePoint point) const {
        return frame.Contains(point) && raster.IsBlack(point.x - frame.left, point.y - frame.top);
    }

    /// The direction in which the ink grows around a pixel; undefined when it is even on all sides.
    int GradientDirection(CImagePoint point) const {
        CImageVector pull;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (IsBlack(CImagePoint::Make(point.x + dx, point.y + dy)))
                    pull = {pull.dx + dx, pull.dy + dy};
            }
        }
        return pull == CImageVector{} ? UndefinedDirection : VectorDirection(pull);
    }

private:
    const CRasterImage& raster;
    CImageRect frame;
};

/// The step of one pixel that heads most nearly along a direction.
CImageVector UnitStepOfAngle(int direction) {
    const int angle = NormalizeAngle(direction);
    return {Abs(angle) == 90 ? 0 : Abs(angle) < 90 ? 1 : -1, angle % 180 == 0 ? 0 : angle > 0 ? 1 : -1};
}

/// A 4-connected line whose every step keeps the direction from the origin as near as it can to the wanted one.
class CRayWalk {
public:
    // The direction is brought round before the errors are measured against it: a stroke normal past 180, taken as
    // it stands, would make every step go along the row, and the width be measured across the wrong way.
    CRayWalk(CImagePoint origin, int wanted)
        : origin(origin), direction(NormalizeAngle(wanted)), unit(UnitStepOfAngle(direction)) {
        CVX_ASSERT(unit != CImageVector{});
    }

    CImagePoint Point() const { return CImagePoint::Make(origin.x + way.dx, origin.y + way.dy); }

    /// Moves on by one pixel, and returns the side by which it left the last.
    PixelSide NextRayStep() {
        if (PrefersColumnStep()) {
            way.dx += unit.dx;
            return unit.dx > 0 ? PixelSide::East : PixelSide::West;
        }
        way.dy += unit.dy;
        return unit.dy > 0 ? PixelSide::South : PixelSide::North;
    }

private:
    CImagePoint origin;
    int direction;
    CImageVector unit;
    CImageVector way;

    bool PrefersColumnStep() const {
        if (unit.dx == 0 || unit.dy == 0)
            return unit.dy == 0;
        // The errors are not taken round the circle. The rules are tuned to the slight bias that this gives near 180.
        return Abs(VectorDirection(way.dx + unit.dx, way.dy) - direction) <
               Abs(VectorDirection(way.dx, way.dy + unit.dy) - direction);
    }
};

/// The ray's origin brought onto the side of the rectangle that it heads for; undefined when the ray cannot reach it.
/// One coordinate moves for each side, in turn: the point is not carried along the ray. The undefined origin lies
/// left of every image, and is brought in at the left side like any other point there.
CImagePoint ClipRayOrigin(CImageLine ray, CImageRect rect) {
    CImagePoint origin = ray.origin;
    if (rect.Contains(origin))
        return origin;
    const int angle = NormalizeAngle(ray.direction);
    if (origin.x < rect.left) {
        if (Abs(angle) >= 90)
            return {};
        origin.x = rect.left;
    }
    if (origin.x > rect.right) {
        if (Abs(angle) <= 90)
            return {};
        origin.x = rect.right;
    }
    if (origin.y < rect.top) {
        if (angle <= 0 || angle == 180)
            return {};
        origin.y = rect.top;
    }
    if (origin.y > rect.bottom) {
        if (angle >= 0)
            return {};
        origin.y = rect.bottom;
    }
    return origin;
}

/// Whether a direction is met on the way through increasing angles from one bound to the other, both included. Each
/// bound is taken round the circle as it stands, so that a bound of -32768 stands for 352 degrees.
bool IsInSector(int direction, int from, int to) {
    const int start = NormalizeAngle360(from);
    const int end = NormalizeAngle360(to);
    const int turn = NormalizeAngle360(direction);
    return start <= end ? start <= turn && turn <= end : turn >= start || turn <= end;
}

CContourPixel PixelAtSide(const CRecognizerImage& image, CImagePoint point, PixelSide side) {
    return CContourPixel(image.ContourImage().FindContourAt(point, side));
}

/// The black pixel at the first change of colour into ink, or out of it.
CContourPixel CastRay(const CRasterAndContourTools& tools, CImageLine ray, bool intoInk) {
    const CImageRect rect = tools.ImageRect();
    const CImagePoint origin = ClipRayOrigin(ray, rect);
    if (!origin.IsDefined())
        return {};
    CVX_ASSERT(rect.Contains(origin));
    const CRecognizerImage& image = *tools.Image();
    const CPixels pixels(image);
    CRayWalk walk(origin, ray.direction);
    for (bool wasBlack = pixels.IsBlack(origin);;) {
        const CImagePoint previous = walk.Point();
        const PixelSide exit = walk.NextRayStep();
        if (!rect.Contains(walk.Point()))
            return {};
        const bool isBlack = pixels.IsBlack(walk.Point());
        if (isBlack != wasBlack && isBlack == intoInk)
            return intoInk ? PixelAtSide(image, walk.Point(), OppositeSide(exit)) : PixelAtSide(image, previous, exit);
        wasBlack = isBlack;
    }
}

/// Walks from a black pixel to the first white one, and returns the contour pixel by which it left the ink.
CContourPixel WalkOutOfInk(const CRecognizerImage& image, CRayWalk& walk) {
    const CPixels pixels(image);
    if (!pixels.IsBlack(walk.Point()))
        return {};
    while (true) {
        const CImagePoint last = walk.Point();
        const PixelSide exit = walk.NextRayStep();
        if (!pixels.IsBlack(walk.Point()))
            return PixelAtSide(image, last, exit);
    }
}

}  // namespace

bool CRasterAndContourTools::IsBlackAt(CImagePoint point) const {
    return CPixels(*image).IsBlack(point);
}

CContourPixel CRasterAndContourTools::CastRayToInk(CImageLine ray) const {
    return CastRay(*this, ray, true);
}

CContourPixel CRasterAndContourTools::CastRayOutOfInk(CImageLine ray) const {
    return CastRay(*this, ray, false);
}

int CRasterAndContourTools::RayCrossings(CImageLine ray) const {
    const CImageRect rect = ImageRect();
    const CPixels pixels(*image);
    CRayWalk walk(ray.origin, ray.direction);
    bool wasBlack = pixels.IsBlack(ray.origin);
    int count = 0;
    for (walk.NextRayStep(); rect.Contains(walk.Point()); walk.NextRayStep()) {
        const bool isBlack = pixels.IsBlack(walk.Point());
        count += isBlack != wasBlack;
        wasBlack = isBlack;
    }
    return count;
}

CContourPixel CRasterAndContourTools::ContourPixelNear(CImagePoint point, int direction) const {
    CRayWalk walk(point, direction);
    return WalkOutOfInk(*image, walk);
}

CContourPixel CRasterAndContourTools::NearestContourPixelInSector(CImagePoint point, int from, int to) const {
    Check(point.IsDefined(), "Point is undefined.");
    const CContourPixel seen = ContourPixelNear(point, WrapAdd(from, to) / 2 + (to < from ? 180 : 0));
    if (!seen)
        return {};
    const std::span<const CImagePoint> chain = seen.Contour().Pixels();
    const int count = seen.Contour().PixelCount();
    int nearest = seen.Index();
    int least = SquaredDistance(point, seen.Point());

    // Follows the contour one way for as long as it stays in the sector.
    for (const int step : {1, count - 1}) {
        for (int index = (seen.Index() + step) % count; index != seen.Index() && least > 0;
             index = (index + step) % count) {
            const int distance = SquaredDistance(point, chain[index]);
            if (distance > 0 && !IsInSector(PointDirection(point, chain[index]), from, to))
                break;
            if (distance < least) {
                least = distance;
                nearest = index;
            }
        }
    }
    return {seen.Contour(), nearest};
}

int CRasterAndContourTools::StrokeNormalAt(const CContourPixel& pixel) const {
    constexpr int MaxDisagreement = 24;
    Check(pixel.IsDefined(), "Point is undefined.");
    const CPixels pixels(*image);
    const CImagePoint previous = pixel.Prev(1).Point();

    // The first gradient that is defined leads; the later ones are averaged in if they agree with it.
    int lead = UndefinedDirection;
    int sum = 0;
    int count = 0;
    for (const CImagePoint point : {pixel.Point(), pixel.Next(1).Point(), previous}) {
        const int gradient = pixels.GradientDirection(point);
        // An undefined gradient is never averaged in, not even when its marker happens to lie near the lead.
        if (gradient == UndefinedDirection)
            continue;
        if (lead == UndefinedDirection)
            lead = gradient;
        if (Abs(AngleDifference(lead, gradient)) <= MaxDisagreement) {
            sum += Abs(lead) > 90 ? NormalizeAngle360(gradient) : gradient;
            ++count;
        }
    }
    return count > 0 ? sum / count : PointDirection(previous, pixel.Point()) + 90;
}

CFixedNumber CRasterAndContourTools::StrokeWidthAt(const CContourPixel& pixel) const {
    if (pixel.Contour().PixelCount() == 1)
        return 1024_fx;
    CRayWalk walk(pixel.Point(), StrokeNormalAt(pixel));
    return WalkOutOfInk(*image, walk) ? VectorLengthFixed(walk.Point() - pixel.Point())
                                      : image->ContourImage().GetPenWidth();
}

}  // namespace Draveth
