#include "rules/kit/DiffRun.h"
#include "rules/shared/StackedPieces.h"

namespace Draveth::Rules {

namespace {

/// When the upper left and the lower left of the upper half are one contour: the bays of the stretch over the top
/// and of the stretch down the right, how their bottoms lie against each other and against a third of the height,
/// and how far apart they are in pen widths. Answers true when their shape settles the pair.
bool SettlesOnUpperBays(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                        const CContourPixel& halfLowLeft, const CContourPixel& halfLowRight) {
    if (!upperLeft.SameContour(halfLowLeft)) {
        run.PushUndefined(5);
        return false;
    }
    const auto overTop = Between(halfLowLeft, upperRight);
    const auto downRight = Between(upperLeft, halfLowRight);
    if (!overTop || !downRight) {
        run.PushUndefined(5);
        return false;
    }
    const auto overTopBulge = overTop.ConcavityPixel(180, Bend::Right);
    const auto downRightBulge = downRight.ConcavityPixel(0, Bend::Right);
    const auto overTopBay = overTop.ConcavityPixel(0, Bend::Left);
    const auto downRightBay = downRight.ConcavityPixel(180, Bend::Left);
    const CPlace third = run.ImageRect().LeftSide().PointAt(337_fx);
    const CFixedNumber pen = run.PenWidth();

    if (overTopBulge && downRightBulge && overTopBay && downRightBay && DeltaY(overTopBulge, overTopBay) > 0_fx &&
        DeltaY(downRightBulge, downRightBay) > 0_fx && DeltaY(third, overTopBay) > 0_fx &&
        DeltaY(third, downRightBay) > 0_fx && DeltaY(overTopBulge, overTopBay) <= pen &&
        DeltaY(downRightBulge, downRightBay) <= pen) {
        run.FirstWins();
        return true;
    }
    if (overTopBay && Pixels(overTop.ConcavityOpening(0, Bend::Left)) < 2 * pen &&
        downRight.DistanceToPoint(CPlace(overTopBay)) + 1_px < 512_fx * pen &&
        overTop.ConcavityDepth(0, Bend::Left) > 1_px && overTop.ConcavityCount(0, 1024_fx, Bend::Left) == 1) {
        run.FirstWins();
        return true;
    }
    if (downRightBay && overTop.DistanceToPoint(CPlace(downRightBay)) + 1_px < 512_fx * pen &&
        downRight.ConcavityDepth(180, Bend::Left) > 1_px &&
        Pixels(downRight.ConcavityOpening(180, Bend::Left)) < 2 * pen &&
        downRight.ConcavityCount(180, 1024_fx, Bend::Left) == 1) {
        run.FirstWins();
        return true;
    }

    if (overTopBay && downRightBay && DeltaY(third, overTopBay) > 0_fx && DeltaY(third, downRightBay) > 0_fx)
        run.PushRatio(Distance(overTopBay, downRightBay) + 1_px, pen);
    else
        run.PushUndefined();
    if (overTopBay && !downRightBay && overTop.ConcavityDepth(0, Bend::Left) > 1_px && DeltaY(third, overTopBay) > 0_fx)
        run.PushRatio(downRight.DistanceToPoint(CPlace(overTopBay)) + 1_px, pen);
    else
        run.PushUndefined();
    if (downRightBay && !overTopBay && downRight.ConcavityDepth(180, Bend::Left) > 1_px &&
        DeltaY(third, downRightBay) > 0_fx)
        run.PushRatio(overTop.DistanceToPoint(CPlace(downRightBay)) + 1_px, pen);
    else
        run.PushUndefined();
    run.PushRatio(downRight.ConcavityDepth(0, Bend::Right), pen);
    if (overTop.ConcavityDepth(180, Bend::Right) > 1_px)
        run.PushRatio(DeltaY(overTop.ExtremePixel(-170), upperLeft), pen);
    else
        run.PushUndefined();

    const auto acrossHalf = Between(halfLowRight, halfLowLeft);
    if (acrossHalf) {
        if (run.IsItalic()) {
            if (overTop.ConcavityDepth(180, Bend::Right) > 2_px && overTop.ConcavityDepth(-90, Bend::Left) > 0_fx &&
                acrossHalf.ConcavityDepth(90, Bend::Left) > 0_fx && acrossHalf.ConcavityDepth(0, Bend::Right) > 0_fx &&
                downRight.ConcavityDepth(180, Bend::Left) <= 1_px) {
                run.SecondWins();
                return true;
            }
        } else if (acrossHalf.ConcavityDepth(180, Bend::Right) > 2_px &&
                   overTop.ConcavityDepth(180, Bend::Right) > 2_px) {
            run.FirstWins();
            return true;
        }
    }
    return false;
}

}  // namespace

// A small piece under a tall upper one is the first reading. Otherwise the bays of the upper half, which settle the
// pair when their bottoms lie level and close, and in italics the bays low on the left, a hole high up and the
// distance between the bays of the top.
void RuleA2058(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-80);
    const CImageRect upperHalf = run.TopHalf();
    const auto halfLowLeft = run.Extreme(upperHalf, 100);
    const auto halfLowRight = run.Extreme(upperHalf, 80);
    if (IsSmallPieceAboveHalfTall(run, upperLeft, halfLowLeft))
        return run.FirstWins();
    if (SettlesOnUpperBays(run, upperLeft, upperRight, halfLowLeft, halfLowRight))
        return;

    run.PushPair(DistancesThenWeights);
    if (!run.IsItalic())
        return run.PushUndefined(3);
    const auto lowBandLeft = run.Extreme(run.Rows(788_fx, 1024_fx), -110);
    const auto leftColumnRight = run.Extreme(run.Columns(0_fx, 378_fx), 77);
    const auto lowerLeftSide = Between(leftColumnRight, lowBandLeft);
    if (lowerLeftSide)
        run.PushRatio(lowerLeftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto highHole = ContourOf(run.Extreme(-90)).LargestChildContourInRect(run.Rows(102_fx, 440_fx));
    run.PushFlag(static_cast<bool>(highHole));
    const auto overTop = Between(halfLowLeft, upperRight);
    const auto rightDown = Between(upperRight, halfLowRight);
    if (overTop && overTop.ConcavityPixel(0, Bend::Left) && rightDown && rightDown.ConcavityPixel(-175, Bend::Left) &&
        !highHole)
        run.PushRatio(Distance(overTop.ConcavityPixel(0, Bend::Left), rightDown.ConcavityPixel(-175, Bend::Left)),
                      run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2058, RuleA2058, 15},
};
extern constexpr CDiffTable RulesA2058 = Rows;

}  // namespace Draveth::Rules
