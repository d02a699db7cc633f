#include "rules/shared/UpperCornersAndBays.h"

namespace Draveth::Rules {

// A notch in the bottom, in pens.
void RuleA1117(CDiffRun& run) {
    if (const auto bottom = Between(run.Extreme(45), run.Extreme(135)))
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the top right lies from the upper right; in normal and bold type the holes of a tall piece there and the
// notch in the bottom.
void RuleA1118(CDiffRun& run) {
    const auto topRight = run.Extreme(-80);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(Distance(topRight, upperRight), run.Width() - 1_px);
    if (run.IsNormal() || run.IsBold()) {
        const auto piece = ContourOf(topRight);
        if (ContourHeight(piece) > run.Height() * 716_fx)
            run.PushCount(piece.HoleCount(3_px));
        else
            run.PushUndefined();
        if (const auto bottom = Between(run.Extreme(135), run.Extreme(45)))
            run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
        else
            run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

namespace {

/// Whether the deepest pixel of a stretch lies left of the middle column, or on it.
bool ReachesNoFurtherThanMiddle(const CDiffRun& run, const CSingleContourPart& stretch) {
    const CPlace rightmost = stretch.ExtremePixel(0);
    const CPlace middle = run.Center();
    return DeltaX(middle, rightmost) >= 0_px;
}

}  // namespace

// A small separate upper right piece, the number of pieces, the dents and slant of the right side, the tip of the left
// side and the dents from it round to the lower right, and the slant of the upper left side. A left side that ends
// in the top left corner is the first reading; below ten pixels there is no score.
void RuleA1119(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 50);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(upperLeft))
        run.PushFlag(ContourHeight(ContourOf(upperRight)) < run.Height() * 307_fx && run.CountContours(2_px) < 4);
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.HullDeviation(Bend::Right, 1126_fx * 1_px), run.Height());
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    if (rightTop.Point() != lowerRight.Point())
        run.PushCount(Direction(rightTop, lowerRight));
    else
        run.PushUndefined();

    const auto lowerLeft = run.HitFromLeft(716_fx);
    const auto topLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftSide = Between(lowerLeft, topLeft);
    if (leftSide && ReachesNoFurtherThanMiddle(run, leftSide))
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    const auto round = Between(lowerLeft, lowerRight);
    if (leftSide && round && ReachesNoFurtherThanMiddle(run, leftSide))
        run.PushRatio(round.HullDeviation(Bend::Right, 1126_fx * 1_px), run.Height());
    else
        run.PushUndefined();

    const auto upperEnd = run.Extreme(run.TopHalf(), -170);
    if (upperEnd.Point() == topLeft.Point())
        return run.FirstWins();
    const auto higherLeft = run.HitFromLeft(307_fx);
    if (lowerLeft && higherLeft)
        run.PushCount(Direction(lowerLeft, higherLeft));
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// The tip of the left side, the dents of the lower left, the width of a low upper hole of the top piece, and the
// width in pens.
void RuleA1120(CDiffRun& run) {
    run.PushPair(Weights);
    const CFixedNumber pen = run.PenWidth();
    if (const auto leftSide = Between(run.Extreme(150), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), pen);
    else
        run.PushUndefined();
    const auto lowerLeft = Between(run.Extreme(150), run.Extreme(50));
    if (lowerLeft && BoxHeight(lowerLeft) > run.Height() * 768_fx)
        run.PushRatio(lowerLeft.HullDeviation(Bend::Right, 1331_fx * 1_px), pen);
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    if (hole && ContourHeight(hole) < run.Height() * 563_fx)
        run.PushRatio(ContourWidth(hole), pen);
    else
        run.PushUndefined();
    run.PushRatio(run.Width(), pen);
}

// Whether a tall top piece has a hole, and how far its lower left lies below its lower right.
void RuleA1122(CDiffRun& run) {
    const auto upper = run.ContourAt(-90);
    if (ContourHeight(upper) > run.Height() * 716_fx)
        run.PushFlag(upper.HasHoleLargerThan(2_px));
    else
        run.PushUndefined();
    const CPlace lowerRight = upper.ExtremePixel(45);
    const CPlace lowerLeft = upper.ExtremePixel(135);
    run.PushRatio(DeltaY(lowerLeft, lowerRight), run.Height());
    run.PushPair(WeightsThenDistances);
}

// A high bay in the upper left side, the height of the top piece and the level of its upper hole, and how far the
// right side wanders from its chord.
void RuleA1123(CDiffRun& run) {
    run.PushPair(CPairBlock{OmnifontDistance, ContourDistance} + EachWeight);
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-100);
    const auto left = run.HitFromLeft(440_fx);
    const auto leftSide = Between(left, topLeft);
    const auto bay = leftSide ? leftSide.ConcavityPixel(25, Bend::Left) : CContourPixel();
    if (leftSide && bay) {
        if (FromTop(run.ImageRect(), bay) < run.Height() * 358_fx)
            run.PushRatio(leftSide.ConcavityDepth(25, Bend::Left), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(BoxHeight(ContourOf(topLeft)), run.Height());
    const auto hole = ContourOf(topLeft).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 716_fx));
    if (hole)
        run.PushRatio(Pixels(hole.BoundingRect().top - run.ImageRect().top), run.Height());
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(-75), run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 768_fx), 45));
    if (rightSide && rightSide.ChordDeviationPos() < pen * 1536_fx)
        run.PushRatio(rightSide.ChordDeviationNeg() + rightSide.ChordDeviationPos(), 1_px);
    else
        run.PushUndefined();
}

// The height of the top piece, and the holes of the lower right piece: whether there is a middle one and a distinct
// upper one, and where the middle one lies.
void RuleA1124(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(BoxHeight(run.ContourAt(-90)), run.Height());
    const auto lowerRight = run.ContourAt(45);
    const auto middleHole = lowerRight.LargestChildContourInRect(run.Region(0_fx, 102_fx, 1024_fx, 716_fx));
    run.PushFlag(static_cast<bool>(middleHole));
    const auto upperHole = lowerRight.LargestChildContourInRect(run.Region(215_fx, 0_fx, 716_fx, 440_fx));
    run.PushFlag(upperHole && middleHole && !middleHole.SameContour(upperHole));
    if (middleHole) {
        const CImageRect box = middleHole.BoundingRect();
        const CPlace centre = box.Center();
        run.PushRatio(run.FromInkTop(centre), run.Height());
        run.PushFlag(Pixels(box.bottom - (run.ImageRect().top + 1)) / run.Height() < 256_fx);
    } else {
        run.PushUndefined(2);
    }
}

// The number of pieces wider than a little over half the pen, when the lower corners lie on one piece.
void RuleA1125(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 135);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    if (lowerLeft.SameContour(lowerRight))
        run.PushCount(run.CountContours(run.PenWidth() * 614_fx));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// A notch in the bottom, the dents of the right side beyond a pen, and how far from the right the top right lies.
void RuleA1126(CDiffRun& run) {
    run.PushPair(Weights);
    if (const auto bottom = Between(run.Extreme(70), run.Extreme(110)))
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    if (const auto rightSide = Between(run.Extreme(-50), run.Extreme(35)))
        run.PushRatio(rightSide.HullDeviation(Bend::Right, run.PenWidth()), run.PenWidth());
    else
        run.PushUndefined();
    const CPlace topRight = run.Extreme(-55);
    run.PushRatio(run.FromInkRight(topRight), run.Width());
}

// The number of pieces taller than a quarter of the height.
void RuleA1127(CDiffRun& run) {
    run.PushCount(run.CountContours(run.Height() * 256_fx));
    run.PushPair(Weights);
}

// The level of the upper hole of the upper left piece in the right half's pens, the bay of the upper right side
// and how far below the hole its bottom lies, and whether the upper left piece is the top piece.
void RuleA1128(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 110);
    const auto piece = ContourOf(upperLeft);
    const auto hole = piece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 829_fx));
    const CFixedNumber rightPen = run.PenWidthInRect(run.RightHalf());
    const CImageRect rect = run.ImageRect();
    if (hole && Width(hole.BoundingRect()) > 3_px && rightPen > 0_fx)
        run.PushRatio(Pixels(hole.BoundingRect().top - (rect.top + 1)), rightPen);
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), 75);
    const auto rightSide = Between(run.Extreme(-70), upperRight);
    if (rightSide && Pixels(rect.right - rightSide.BoundingRect().left) < run.Width() * 563_fx &&
        Pixels(rightSide.BoundingRect().bottom - (rect.top + 1)) < run.Height() * 512_fx) {
        const CFixedNumber depth = rightSide.ConcavityDepth(180, Bend::Left);
        run.PushRatio(depth, run.Height());
        const auto bayBottom = rightSide.ConcavityPixel(180, Bend::Left);
        if (hole && bayBottom && rightPen > 3_px && depth > 2_px) {
            const CPlace bayBottomPlace = bayBottom;
            run.PushRatio(Pixels(hole.BoundingRect().top - bayBottomPlace.Y()), rightPen);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(piece.SameContour(run.ContourAt(-90)));
}

namespace {

/// Two holes in the top piece, a ray down the middle that leaves its first stroke within a pen into one of them, and
/// a ray down from that hole's middle that comes out onto a third contour.
bool HasStackedHoles(CDiffRun& run, const CContourPixel& top, const CConnectedContour& upper) {
    const int holes = upper.HoleCount(2_px);
    const auto entry = run.HitFromTop(512_fx);
    const auto exit = run.ExitFromTop(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (!(entry && exit && holes == 2))
        return false;
    const CPlace exitPlace = exit;
    const CPlace entryPlace = entry;
    if (!(DeltaY(exitPlace, entryPlace) <= run.PenWidth() && !entry.SameContour(exit)))
        return false;
    const auto hole = ContourOf(exit);
    const auto belowHole = run.Exit(hole.BoundingRect().Center(), 90);
    return !belowHole.SameContour(exit) && !belowHole.SameContour(top);
}

}  // namespace

std::optional<CConnectedContour> PushUpperCornersAndBaysOrSettle(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto upper = ContourOf(top);
    const int holeCount = upper.HoleCount(0_fx);
    if (ContourHeight(upper) < run.Height() * 337_fx && holeCount == 1)
        return run.SecondWins(), std::nullopt;
    const auto upperLeft = run.Extreme(run.TopHalf(), -120);
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const CPlace upperLeftPlace = upperLeft;
    const CPlace upperRightPlace = upperRight;
    run.PushRatio(DeltaX(upperRightPlace, upperLeftPlace), run.Width() - 1_px);
    const CPlace topRight = run.Extreme(run.TopHalf(), -45);
    const CPlace topPlace = top;
    run.PushRatio(DeltaY(topRight, topPlace), run.Width() - 1_px);

    const auto leftOfTopHalf = run.Extreme(run.TopHalf(), 120);
    const auto rightOfTopHalf = run.Extreme(run.TopHalf(), 60);
    const auto topHalfBottom = Between(leftOfTopHalf, rightOfTopHalf);
    if (!top.SameContour(leftOfTopHalf)) {
        run.PushUndefined();
    } else {
        if (topHalfBottom) {
            const auto leftNotch = topHalfBottom.ConcavityPixel(0, Bend::Left);
            const auto rightNotch = topHalfBottom.ConcavityPixel(180, Bend::Left);
            if (leftNotch && rightNotch)
                run.PushRatio(Distance(leftNotch, rightNotch), run.Height() - 1_px);
            else
                run.PushUndefined();
            if (!leftNotch && !rightNotch && holeCount == 1)
                return run.FirstWins(), std::nullopt;
        } else {
            run.PushUndefined();
        }
        if (HasStackedHoles(run, top, upper))
            return run.SecondWins(), std::nullopt;
    }
    return upper;
}

// How far apart the upper corners lie, how far the upper right lies below the top, and the notches of the top's two
// sides. A small top piece with one hole is the second reading, as are stacked holes in a top piece; a top without
// notches in a piece with one hole is the first. Then whether there is an upper hole, and whether the top left is
// flat.
void RuleA1129(CDiffRun& run) {
    const auto upperPiece = PushUpperCornersAndBaysOrSettle(run);
    if (!upperPiece)
        return;
    const CConnectedContour& upper = *upperPiece;
    run.PushPair(DistancesThenWeights);
    const auto upperHole = upper.LargestChildContourInRect(run.Region(215_fx, 0_fx, 788_fx, 358_fx));
    run.PushFlag(static_cast<bool>(upperHole));
    const auto topLeft = Between(run.Extreme(-100), run.Extreme(-70));
    if (topLeft && !upperHole && BoxWidth(topLeft) > run.PenWidth())
        run.PushFlag(topLeft.ConcavityDepth(90, Bend::Left) == 0_px);
    else
        run.PushUndefined();
}

// A small separate upper left piece over a tall one is the second reading. In bold, how far the upper right lies
// right of the upper left; the wander of the top from its chord; the level of the top of the upper hole of the
// lower right piece.
void RuleA1130(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -125);
    const auto top = run.Extreme(-85);
    if (!upperLeft.SameContour(top)) {
        const auto leftPiece = ContourOf(upperLeft);
        const auto topPiece = ContourOf(top);
        if (ContourHeight(leftPiece) > 3_px && ContourHeight(leftPiece) < run.Height() * 409_fx &&
            ContourHeight(topPiece) > run.Height() * 716_fx)
            return run.SecondWins();
    }
    if (run.IsBold()) {
        if (upperLeft.SameContour(top)) {
            const auto upperRight = run.Extreme(run.TopHalf(), -55);
            const CPlace upperLeftPlace = upperLeft;
            const CPlace upperRightPlace = upperRight;
            run.PushRatio(DeltaX(upperRightPlace, upperLeftPlace), run.Width());
        } else {
            run.PushUndefined();
        }
    }
    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 307_fx);
    const auto topLeft = run.Extreme(topBand, -150);
    const auto topRight = run.Extreme(topBand, -50);
    const auto topStretch = Between(topLeft, topRight);
    if (topStretch && Pixels(topStretch.Length()) > run.PenWidth() * 1536_fx && topLeft.Point() != topRight.Point())
        run.PushRatio(topStretch.ChordDeviationNeg() + topStretch.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(30).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 716_fx));
    if (hole && hole.Length() > run.ImageRect().Width())
        run.PushRatio(FromTop(run.ImageRect(), hole.ExtremePixel(-85)), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1117, RuleA1117, 5},
    {1118, RuleA1118, CFeatureCount(8).But(Font::Normal, 10).But(Font::Bold, 10)},
    {1119, RuleA1119, 14},
    {1120, RuleA1120, 8},
    {1121, Weights},  // the same as slot 1110
    {1122, RuleA1122, 9},
    {1123, RuleA1123, 13},
    {1124, RuleA1124, 12},
    {1125, RuleA1125, 8},
    {1126, RuleA1126, 7},
    {1127, RuleA1127, 5},
    {1128, RuleA1128, 14},
    {1129, RuleA1129, 12},
    {1130, RuleA1130, CFeatureCount(6).But(Font::Bold, 7)},
};

extern constexpr CDiffTable RulesA1117To1130 = Rows;

}  // namespace Draveth::Rules
