#include <cstdlib>

#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

// The breadth of the top and its bay, where a wide bay is the first reading, as are three pieces; for a top piece
// apart from the bottom, how its corners lie and its bays from below less those from above.
void RuleA2408(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-110);
    const auto upperRight = run.Extreme(-70);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    const auto top = Between(upperLeft, upperRight);
    if (top && top.ConcavityDepth(90, Bend::Left) >= run.PenWidth() * 256_fx &&
        Pixels(top.ConcavityOpening(90, Bend::Left)) >= 2_px)
        return run.FirstWins();
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (LieOnThreePieces(upperLeft, upperRight, bottom))
        return run.FirstWins();

    PushTopPieceCornersAndSides(run, upperLeft, upperRight, bottom);
    run.PushPair(WeightsThenDistances);
}

// Two low pieces of like length beside a third are the first reading; the bend of the top of one piece, and the
// pieces longer than two pixels.
void RuleA2409(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto leftPiece = ContourOf(upperLeft);
    const auto rightPiece = ContourOf(upperRight);
    if (AreLowTwinsBesideThird(run, upperLeft, upperRight, bottom, leftPiece, rightPiece))
        return run.FirstWins();

    if (bottom.SameContour(upperLeft) && upperLeft.SameContour(upperRight)) {
        const auto top = Between(upperLeft, upperRight);
        if (top)
            run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The hole of the lower piece, its height, the tip of its right side, and how far the top right lies inside the
// right.
void RuleA2410(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto lowPiece = run.ContourAt(110);
    const auto hole = lowPiece.LargestChildContourInRect(run.Region(0_fx, 153_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > run.PenWidth());
    if (hole && lowPiece.HoleCount(1024_fx) == 1)
        run.PushFlag(ContourHeight(hole) / run.Height() > 512_fx);
    else
        run.PushUndefined();
    const auto rightSide = Between(lowPiece.ExtremePixel(-30), lowPiece.ExtremePixel(30));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
}

// Two pieces of like width above a third, and one piece whose top has a deep bay with both sides rising, are the
// first reading; the bays of the top and of a top piece; a stroke down from the top right into the bay of the top;
// holes near the top; a wide bay of the top is the first reading; the shape of a low bottom piece and its hole.
void RuleA2412(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    if (LieOnThreePieces(bottom, upperLeft, upperRight) && run.CountContours(1_px) == 3 &&
        Pixels(std::abs(ContourOf(upperLeft).ContourWidth() - ContourOf(upperRight).ContourWidth())) <
            run.Width() * 102_fx)
        return run.FirstWins();

    const auto top = Between(upperLeft, upperRight);
    if (upperRight.SameContour(upperLeft)) {
        if (top)
            run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (upperRight.SameContour(upperLeft) && !bottom.SameContour(upperLeft)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto left = topPiece.ExtremePixel(175);
        const auto right = topPiece.ExtremePixel(5);
        const auto lower = Between(right, left);
        const CImagePoint middle = topPiece.BoundingRect().Center();
        if (lower)
            run.PushRatio(lower.MaxConcavityDepth(-90), ContourHeight(topPiece));
        else
            run.PushUndefined();
        run.PushRatio(DeltaY(middle, left), ContourHeight(topPiece));
    } else {
        run.PushUndefined(2);
    }
    if (upperRight.SameContour(upperLeft) && bottom.SameContour(upperLeft) && HasDeepBayBetweenRisingSides(top))
        return run.FirstWins();
    run.PushPair(WeightsThenDistances);

    const CImageRect rect = run.ImageRect();
    const auto topRight = run.Extreme(run.Rows(0_fx, 102_fx), -10);
    if (topRight && FromRight(rect, topRight) > 3_px) {
        const auto stroke = run.Hit(CImagePoint::Make(rect.right - 2, rect.top), 90);
        const auto topBetween = Between(run.Extreme(-100), run.Extreme(-80));
        if (topBetween && topBetween.ConcavityDepth(90, Bend::Left) > run.PenWidth() * 512_fx) {
            const auto bayBottom = topBetween.ConcavityPixel(90, Bend::Left);
            // Never false: the bay is deeper than nothing, and such a bay has a deepest pixel.
            if (bayBottom && stroke && FromTop(rect, stroke) < run.Height() * 440_fx && stroke.SameContour(bayBottom))
                run.PushRatio(DeltaY(stroke, bayBottom), run.PenWidth());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    const auto leftPiece = run.ContourAt(150);
    if (leftPiece.ContainsPixel(run.Extreme(-90)))
        run.PushFlag(leftPiece.LargestChildContourInRect(run.Region(204_fx, 0_fx, 819_fx, 358_fx)).HasContour());
    else
        run.PushUndefined();
    const auto topLeftPiece = run.ContourAt(-110);
    const auto upperHole = topLeftPiece.LargestChildContourInRect(run.Region(102_fx, 0_fx, 890_fx, 307_fx));
    run.PushFlag(upperHole && ContourWidth(upperHole) > ContourWidth(topLeftPiece) * 102_fx);

    const CImageRect upperPart = run.Rows(0_fx, 307_fx);
    const auto upperTop = Between(run.Extreme(upperPart, 110), run.Extreme(upperPart, 50));
    if (upperTop && run.CountContours(1_px) == 1) {
        const CFixedNumber sideBay =
            Max(upperTop.ConcavityDepth(180, Bend::Left), upperTop.ConcavityDepth(0, Bend::Left));
        run.PushFlag(sideBay > (run.Width() - 1_px) * 440_fx);
        if (sideBay > (run.Width() - 1_px) * 512_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }

    const auto topPiece = run.ContourAt(-90);
    const auto underside = Between(topPiece.ExtremePixel(30), topPiece.ExtremePixel(150));
    if (BoxHeight(topPiece) < run.Height() * 307_fx && underside) {
        run.PushRatio(underside.MaxConcavityDepth(-90), ContourHeight(topPiece));
        run.PushFlag(BoxWidth(topPiece) > BoxHeight(topPiece) * 1945_fx);
        run.PushRatio(BoxWidth(underside), Max(BoxHeight(underside), 1_px));
    } else {
        run.PushUndefined(3);
    }
    const auto topHole = topPiece.LargestChildContourInRect(run.Region(215_fx, 0_fx, 788_fx, 307_fx));
    // Never false: the top piece was measured above, which fails the check without one.
    if (run.CountContours(1_px) == 1 && topPiece)
        run.PushFlag(topHole && ContourWidth(topHole) > 1_px);
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2408, RuleA2408, 12},          {2409, RuleA2409, 9},  {2410, RuleA2410, 10},
    {2411, OwnRasterThenDistances}, {2412, RuleA2412, 18},
};
extern constexpr CDiffTable RulesA2408To2412 = Rows;

}  // namespace Draveth::Rules
