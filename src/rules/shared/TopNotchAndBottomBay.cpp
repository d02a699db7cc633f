#include "rules/shared/TopNotchAndBottomBay.h"

namespace Draveth::Rules {

namespace {

/// The direction of the contour where a ray from the middle of a bay's box, which must be white, first meets the
/// piece of the bay's corner, from some steps before that place to some steps after it (negative steps run the other
/// way); undefined where there is none.
void PushDirectionInBay(CDiffRun& run, const CSingleContourPart& bay, const CContourPixel& corner, int direction,
                        bool isWide, int steps) {
    if (IsDeepBend(run, bay, direction, isWide)) {
        const CImagePoint middle = bay.BoundingRect().Center();
        if (!run.IsBlackAt(middle)) {
            const auto hit = run.Hit(middle, direction);
            if (hit && hit.SameContour(corner) && CPlace(hit.Prev(steps)) != CPlace(hit.Next(steps)))
                return run.PushCount(Direction(hit.Prev(steps), hit.Next(steps)));
        }
    }
    run.PushUndefined();
}

}  // namespace

std::optional<CTopAndBottom> TopAndBottomOrNoScore(CDiffRun& run) {
    if (run.Height() < 10_px || run.Width() < 10_px) {
        run.NoScore();
        return std::nullopt;
    }
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    CTopAndBottom parts{Between(upperLeft, upperRight), Between(lowerRight, lowerLeft)};
    if (!parts.top && !parts.bottom) {
        run.NoScore();
        return std::nullopt;
    }
    return parts;
}

bool IsDeepBend(const CDiffRun& run, const CSingleContourPart& stretch, int direction, bool isWide) {
    if (!stretch)
        return false;
    if (!run.IsBold() && stretch.MaxConcavityDepth(direction) > 1228_fx * run.PenWidth())
        return true;
    if (isWide || run.IsBold())
        return stretch.MaxConcavityDepth(direction) > 204_fx * run.Height();
    return false;
}

void PushRightOfMiddle(CDiffRun& run, const CContourPixel& place) {
    run.PushRatio(DeltaX(place, run.Center()), run.Width() - 1_px);
}

void PushTopNotchDirection(CDiffRun& run, const CSingleContourPart& top) {
    const CImageRect box = top.BoundingRect();
    const auto leftCorner = top.ExtremePixelInRect(-60, box.LeftHalf());
    const auto rightCorner = top.ExtremePixelInRect(-120, box.RightHalf());
    PushDirectionInBay(run, Between(leftCorner, rightCorner), leftCorner, 90, false, 4);
}

void PushBottomBay(CDiffRun& run, const CSingleContourPart& bottom) {
    PushRightOfMiddle(run, bottom.ExtremePixel(-70));
    const CImageRect box = bottom.BoundingRect();
    const auto rightCorner = bottom.ExtremePixelInRect(120, box.RightHalf());
    const auto leftCorner = bottom.ExtremePixelInRect(60, box.LeftHalf());
    PushDirectionInBay(run, Between(rightCorner, leftCorner), rightCorner, -90, true, -4);
}

}  // namespace Draveth::Rules
