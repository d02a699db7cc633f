#include "rules/library/Peaks.h"

#include <optional>

#include "rules/library/Lines.h"

namespace Draveth::Rules {

namespace {

/// The pixels on either side of a tip that lie farthest back from it, and how far back.
struct CShoulders {
    CContourPixel before;
    CContourPixel after;
    CFixedNumber dropBefore;
    CFixedNumber dropAfter;
};

CFixedNumber Projection(CPlace from, CPlace to, int direction) {
    return Distance(from, to) * CFixedNumber::FromRaw(CosineByDegree(AngleDifference(direction, Direction(from, to))));
}

std::optional<CShoulders> FindShoulders(const CSingleContourPart& stretch, const CContourPixel& tip, int direction) {
    const auto flankBefore = Between(stretch.FirstPixel(), tip);
    const auto flankAfter = Between(tip, stretch.LastPixel());
    if (!flankBefore || !flankAfter)
        return std::nullopt;

    const int back = NormalizeAngle(direction + 180);
    const CContourPixel before = flankBefore.ExtremePixel(back);
    const CContourPixel after = flankAfter.ExtremePixel(back);
    if (before.Point() == tip.Point() || after.Point() == tip.Point())
        return std::nullopt;
    return CShoulders{before, after, Projection(before, tip, direction), Projection(after, tip, direction)};
}

CFixedNumber DistanceAcross(const CContourPixel& shoulder, const CSingleContourPart& otherFlank, int direction) {
    const CContourPixel opposite = otherFlank.PixelTowards(shoulder.Point(), NormalizeAngle(direction));
    return opposite ? Distance(shoulder, opposite) : 0_fx;
}

/// Walks a stretch from peak to peak. It stops at the point of the last pixel, even on an earlier pass through it.
class CPeakWalk {
public:
    CPeakWalk(const CSingleContourPart& stretch, int direction) : end(stretch.LastPoint()), up(direction) {}

    /// The middle of the first peak after a pixel; undefined when the stretch ends first.
    CContourPixel NextPeakMiddlePixel(const CContourPixel& from) const {
        const CContourPixel first = NextPeakPixel(from);
        const CContourPixel last = PlateauEndPixel(first);
        if (IsEnd(last))
            return {};
        const CContourPixel middle = MiddlePixelBetween(first, last);
        // Never true: the middle is a pixel of the plateau from first to last, which stops at the end's point.
        return IsEnd(middle) ? CContourPixel() : middle;
    }

private:
    CImagePoint end;
    int up;

    bool IsEnd(const CContourPixel& pixel) const { return pixel.Point() == end; }

    /// The way here climbs and the way on does not. A level step counts only if it turns right. Both steps are
    /// measured before either is judged, so a step that has no direction fails the check whichever way the first goes.
    bool IsPeak(const CContourPixel& pixel) const {
        const int fromBefore = AngleDifference(Direction(pixel, pixel.Prev(1)), up);
        const int toAfter = AngleDifference(up, Direction(pixel, pixel.Next(1)));
        return AngleInSector(fromBefore, 91, 269) && AngleInSector(toAfter, 90, 269);
    }

    CContourPixel NextPeakPixel(CContourPixel pixel) const {
        while (!IsEnd(pixel)) {
            pixel = pixel.Next(1);
            if (IsPeak(pixel))
                break;
        }
        return pixel;
    }

    CContourPixel PlateauEndPixel(CContourPixel pixel) const {
        while (!IsEnd(pixel) && AngleDifference(up, Direction(pixel, pixel.Next(1))) == 90)
            pixel = pixel.Next(1);
        return pixel;
    }

    static CContourPixel MiddlePixelBetween(CContourPixel first, CContourPixel last) {
        while (Distance(first, last) >= 2_px) {
            first = first.Next(1);
            last = last.Prev(1);
        }
        return first;
    }
};

}  // namespace

CFixedNumber MeasureAroundExtremePixel(const CSingleContourPart& stretch, int direction) {
    const auto shoulders = FindShoulders(stretch, stretch.ExtremePixel(direction), direction);
    return shoulders ? Min(shoulders->dropBefore, shoulders->dropAfter) : 0_fx;
}

CFixedNumber MeasureAroundConcavityPixel(const CSingleContourPart& stretch, int direction) {
    const CContourPixel bottom = stretch.ConcavityPixel(direction, Bend::Left);
    if (!bottom)
        return 0_fx;
    const auto shoulders = FindShoulders(stretch, bottom, direction);
    if (!shoulders)
        return 0_fx;
    // No test that the stretches from a shoulder to the bottom exist: each shoulder lies on the bottom's contour at
    // another point, so both always do.
    if (shoulders->dropBefore <= shoulders->dropAfter)
        return DistanceAcross(shoulders->before, Between(bottom, shoulders->after), direction - 90);
    return DistanceAcross(shoulders->after, Between(shoulders->before, bottom), direction + 90);
}

CContourPixel ContourPartExtremePixel(const CRuleRun& run, const CSingleContourPart& stretch, int direction) {
    const CImageLine level{run.Center(), NormalizeAngle(direction - 90)};
    const CPeakWalk walk(stretch, NormalizeAngle(direction));

    CContourPixel highest;
    CFixedNumber highestOffset;
    for (auto peak = walk.NextPeakMiddlePixel(stretch.FirstPixel()); peak; peak = walk.NextPeakMiddlePixel(peak)) {
        const CFixedNumber offset = PerpendicularOffset(peak, level);
        if (!highest || offset > highestOffset) {
            highest = peak;
            highestOffset = offset;
        }
    }
    return highest;
}

}  // namespace Draveth::Rules
