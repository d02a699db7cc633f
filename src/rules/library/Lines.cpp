/*
 * Works out offsets from lines, crossings of two lines and ray exits, in whole degrees over rows
 * that grow downwards. The crossing settles exact and level cases first, so its general formula
 * never divides by zero.
 */
#include "rules/library/Lines.h"

namespace Draveth::Rules {

namespace {

/// A line as its origin and a unit step along it, with y growing upwards.
struct CSlope {
    int x;
    int y;
    CFixedNumber sine;
    CFixedNumber cosine;

    explicit CSlope(CImageLine line)
        : x(line.origin.x),
          y(line.origin.y),
          sine(CFixedNumber::FromRaw(SineByDegree(-line.direction))),
          cosine(CFixedNumber::FromRaw(CosineByDegree(line.direction))) {}

    bool IsLevel() const { return sine == 0_fx; }
    bool PassesThrough(CImagePoint point) const { return Pixels(x - point.x) * sine == Pixels(point.y - y) * cosine; }
    // The line must not be level, as this divides by the sine. From (10, 20) at -45 degrees, row
    // 15 is 5 rows up and gives x 15.
    CImagePoint PointInRow(int row) const {
        return CImagePoint::Make(x + FixedRound(cosine * Pixels(y - row) / sine), row);
    }
    /// How far it goes to the right for each row up.
    CFixedNumber Lean() const { return cosine / sine; }
};

/// Rows are counted from one near the character, which keeps the products small.
CImagePoint CrossSlanted(const CSlope& a, const CSlope& b, int anchorRow) {
    // This is how far apart the lines are in the anchor row. Origins (0, 10) and (10, 10) with
    // leans 1 and -1 and anchor 1 give 10 - 9 - 9 = -8, then -8 / -2 = 4, so they cross in row 5
    // at x 5.
    const CFixedNumber gap =
        Pixels(b.x - a.x) + b.Lean() * Pixels(b.y - anchorRow) - a.Lean() * Pixels(a.y - anchorRow);
    const int row = anchorRow + FixedRound(gap / (b.Lean() - a.Lean()));
    return CImagePoint::Make(b.x + FixedRound(b.Lean() * Pixels(b.y - row)), row);
}

}  // namespace

CFixedNumber PerpendicularOffset(CPlace point, CImageLine line) {
    if (point == line.origin)
        return 0_fx;
    const int turn = AngleDifference(line.direction, Direction(line.origin, point));
    return Distance(line.origin, point) * CFixedNumber::FromRaw(SineByDegree(turn));
}

CImagePoint LineIntersection(const CRuleRun& run, CImageLine first, CImageLine second) {
    if (first.origin == second.origin)
        return first.origin;
    // Directions are compared as plain numbers: 210 is opposite to 30 because 210 - 180 is 30.
    if (first.direction == second.direction || first.direction == NormalizeAngle(second.direction - 180))
        return {};

    const CSlope a(first);
    const CSlope b(second);
    if (b.PassesThrough(first.origin))
        return first.origin;
    if (a.PassesThrough(second.origin))
        return second.origin;
    // Parallel lines are out by now, so at most one line is level and the other has a sine to
    // divide by.
    if (a.IsLevel())
        return b.PointInRow(a.y);
    if (b.IsLevel())
        return a.PointInRow(b.y);
    return CrossSlanted(a, b, run.ImageRect().top + 1);
}

CContourPixel LastInkExitAlongRay(const CImageView& image, CImageLine ray) {
    while (const CContourPixel hit = image.Hit(ray))
        ray.origin = hit.Point();
    // Tested after the loop, since a hit moves the origin: only a ray that met no ink can still
    // start in the column left of the frame.
    const bool startsBesideImage = ray.origin.x == image.Frame().left - 1;
    return startsBesideImage ? CContourPixel() : image.Exit(ray);
}

}  // namespace Draveth::Rules
