#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

namespace {

/// The pair score, each reading's omnifont and contour weights, then the omnifont and contour distances.
constexpr CPairBlock EachOmnifontAndContourThenDistances = {
    OmnifontPairScore,   FirstOmnifontWeight, SecondOmnifontWeight, FirstContourWeight,
    SecondContourWeight, OmnifontDistance,    ContourDistance};

/// The large hole of the lower right piece against the drop from the right top to the lower right, and how far above
/// the lower right the hole ends. Gives the lower right piece.
CConnectedContour PushHoleUnderRightTop(CDiffRun& run) {
    run.PushPair(EachOmnifontAndContourThenDistances);
    const auto piece = ContourOf(run.Extreme(50));
    const auto hole = piece.LargestChildContourInRect(run.Region(358_fx, 102_fx, 1024_fx, 1024_fx));
    const auto lowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 87);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -87);
    const CFixedNumber drop = DeltaY(lowerRight, rightTop);
    if (hole && ContourHeight(hole) > 2_px && drop > run.Height() * 307_fx) {
        run.PushRatio(ContourHeight(hole), drop);
        run.PushRatio(Pixels(CPlace(lowerRight).Y() - hole.BoundingRect().bottom), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    return piece;
}

}  // namespace

void PushDiameterDirection(CDiffRun& run, const CConnectedContour& piece) {
    if (ContourHeight(piece) > 2_px)
        run.PushCount(piece.ContourDiameter().Direction());
    else
        run.PushUndefined();
}

CRightTopAgainstMiddle PushRightTopAgainstMiddle(CDiffRun& run) {
    const CRightTopAgainstMiddle places{run.Extreme(FromTopToLowerRight(run, 675_fx), -80),
                                        run.Extreme(run.RightHalf(), 60), run.Extreme(run.LeftHalf(), -135),
                                        run.Center()};
    const auto& [rightTop, lowerRight, upperLeft, middle] = places;
    if (rightTop.SameContour(upperLeft))
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(rightTop, middle), run.Width() - 1_px);
    if (rightTop.SameContour(lowerRight) || rightTop.SameContour(upperLeft))
        run.PushUndefined();
    else
        PushDiameterDirection(run, ContourOf(rightTop));
    return places;
}

// The pieces; the bay, shape and width of a low, wide right top piece and whether it holds a hole; whether the right
// side is deeply bayed; how far the low right and the lower right keep from the edges; and a hole under the right top.
void RuleA3445(CDiffRun& run) {
    run.PushPair(OmnifontDistanceScoreEachOmnifont);
    run.PushCount(run.CountContours(3_px));
    const auto piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77));
    const auto top = Between(piece.ExtremePixel(-130), piece.ExtremePixel(-70));
    if (ContourHeight(piece) < run.Width() * 358_fx && top && ContourWidth(piece) > run.PenWidth() * 1536_fx) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
        run.PushRatio(ContourWidth(piece), run.Width());
    } else {
        run.PushUndefined(3);
    }
    const auto hole = piece.LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 512_fx));
    if (ContourHeight(piece) >= run.Height() * 512_fx)
        run.PushUndefined();
    else
        run.PushFlag(hole && ContourHeight(hole) > 1_px);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide && Height(rightSide.BoundingRect()) > run.Height() * 512_fx)
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > run.Width() * 460_fx);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), 5)), run.PenWidth());
    run.PushRatio(run.FromInkRight(run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), 85)), run.Width());
    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -87);
    const auto lowerRight = run.Extreme(70);
    const auto lowHole = ContourOf(lowerRight).LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    if (lowHole && ContourWidth(lowHole) > run.PenWidth() && lowerRight.SameContour(rightTop))
        run.PushRatio(Pixels(lowHole.BoundingRect().top - CPlace(rightTop).Y()), run.PenWidth());
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -130);
    run.PushFlag(rightTop.SameContour(leftTop));
    run.PushRatio(DeltaX(rightTop, leftTop), run.Height());
}

// A large hole under the right top, and whether the lower right piece has two holes.
void RuleA3446(CDiffRun& run) {
    const auto piece = PushHoleUnderRightTop(run);
    run.PushFlag(piece.HoleCount(3_px) == 2);
}

// A large hole under the right top, whether the lower right piece has two or three holes, and the bay in its bottom.
void RuleA3447(CDiffRun& run) {
    const auto piece = PushHoleUnderRightTop(run);
    run.PushFlag(piece.HoleCount(2_px) >= 2 && piece.HoleCount(2_px) < 4);
    const auto bottom = Between(piece.ExtremePixel(70), piece.ExtremePixel(130));
    if (bottom && ContourWidth(piece) < run.Width() * 665_fx && ContourHeight(piece) > run.Height() * 215_fx)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), ContourHeight(piece));
    else
        run.PushUndefined();
}

// Where the right top stands against the middle and the way its piece runs; where the left and right halves share a
// piece in a few pieces, a piece of the others that reaches far right of its own bottom makes the second reading win.
void RuleA3451(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto [rightTop, lowerRight, upperLeft, middle] = PushRightTopAgainstMiddle(run);
    if (rightTop.SameContour(upperLeft) &&
        ((run.CountContours(2_px) == 2 && lowerRight.SameContour(upperLeft)) || run.CountContours(2_px) == 3)) {
        const auto others = OtherOuterContours(ContourOf(upperLeft));
        // Never true: with two pieces or more there is one besides this one.
        if (!others) {
            run.PushUndefined(2);
        } else {
            const auto otherTop = others.ExtremePixel(-80);
            const auto otherBottom = ContourOf(otherTop).ExtremePixel(80);
            if (DeltaX(otherTop, otherBottom) > Max(2_px, pen))
                return run.SecondWins();
            PushDiameterDirection(run, ContourOf(otherTop));
            run.PushRatio(DeltaX(otherTop, middle), run.Width() - 1_px);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {3445, RuleA3445, 15},
    {3446, RuleA3446, 10},
    {3447, RuleA3447, 11},
    {3448, SecondRasterThenDistances},
    {3449, SecondRasterThenDistances},
    {3450, SecondRasterThenDistances},
    {3451, RuleA3451, 11},
};

extern constexpr CDiffTable RulesA3445To3451 = Rows;

}  // namespace Draveth::Rules
