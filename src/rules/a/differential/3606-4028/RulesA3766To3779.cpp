#include "rules/a/differential/3431-3605/UpperRightMark.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Whether the right side has exactly three bays from the left, and how many the bottom piece's right side has.
void RuleA3766(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto side = Between(run.Extreme(-90), run.Extreme(90)))
        run.PushFlag(side.ConcavityCount(180, 1536_fx, Bend::Left) == 3);
    else
        run.PushUndefined();
    const CConnectedContour bottomPiece = run.ContourAt(90);
    const auto rightSide = Between(bottomPiece.ExtremePixel(-70), bottomPiece.ExtremePixel(70));
    if (rightSide && BoxHeight(rightSide) > 440_fx * run.Height())
        run.PushCount(rightSide.ConcavityCount(180, 2_px, Bend::Left));
    else
        run.PushUndefined();
}

// How far a bottom piece short of the whole height lies from its box's top left corner.
void RuleA3767(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(90);
    if (ContourHeight(piece) < 921_fx * run.Height())
        run.PushRatio(piece.DistanceToPoint(piece.BoundingRect().TopLeft()), run.PenWidth());
    else
        run.PushUndefined();
}

// Images under ten pixels are not scored. For a low top piece apart from the bottom, whether the middle of its box is
// ink, its aspect and its deeper dents; then how wide the top rows are, their dents and bay from below, and where that
// bay lies against the middle.
void RuleA3769(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    bool measured = false;
    if (!top.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(top);
        if (1_px < ContourHeight(piece) && ContourHeight(piece) < 337_fx * run.Height()) {
            run.PushFlag(run.IsBlackAt(piece.BoundingRect().Center()));
            run.PushRatio(ContourHeight(piece), ContourWidth(piece));
            if (piece.HullDeviation(NoThreshold) < 512_fx * ContourHeight(piece))
                run.PushRatio(piece.HullDeviation(1228_fx), ContourHeight(piece));
            else
                run.PushUndefined();
            measured = true;
        }
    }
    if (!measured)
        run.PushUndefined(3);
    const auto topLeft = run.Extreme(run.Rows(0_fx, 153_fx), -135);
    const auto topRight = run.Extreme(run.Rows(0_fx, 153_fx), -45);
    const auto topRows = Between(topLeft, topRight);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width() - 1_px);
    if (topRows && topRows.MaxConcavityDepth(90) < run.PenWidth())
        run.PushRatio(topRows.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    if (topRows)
        run.PushFlag(topRows.ConcavityDepth(90, Bend::Left) > 1536_fx * run.PenWidth());
    else
        run.PushUndefined();
    const auto bayBottom = topRows && topRows.ConcavityDepth(90, Bend::Left) > 1_px
                               ? topRows.ConcavityPixel(90, Bend::Left)
                               : CContourPixel();
    if (bayBottom)
        run.PushRatio(DeltaX(bayBottom, run.Center()), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// A top piece apart from the bottom with one hole is the first reading; otherwise its aspect. Then the bay from below
// across the top in its width.
void RuleA3770(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (!topLeft.SameContour(bottom)) {
        const CConnectedContour piece = ContourOf(topLeft);
        if (piece.HoleCount(2_px) == 1)
            return run.FirstWins();
        run.PushRatio(ContourHeight(piece) + 1_px, ContourWidth(piece) + 1_px);
    } else {
        run.PushUndefined();
    }
    const auto top = Between(topLeft, run.Extreme(-60));
    const CFixedNumber depth = top ? top.ConcavityDepth(90, Bend::Left) : CFixedNumber();
    if (top && depth > 0_fx)
        run.PushRatio(depth, BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// For a low upper left piece: whether its bottom lies in its left third, and the bay from the left of its right side,
// a round piece of two with a shallow bay being the first reading; for its hole near the top, the dents above it and
// how far below the top it lies, a high one with a flat top and no hole at the right being the first reading; the
// stretch along the top's left corner; and for a tall piece without that hole its right side's bays.
void RuleA3772(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const CConnectedContour piece = run.ContourAt(-130);
    const CImageRect box = piece.BoundingRect();
    const CFixedNumber width = Max(ContourWidth(piece), 1_px);
    if (ContourHeight(piece) < 512_fx * run.Height()) {
        run.PushFlag(FromLeft(box, piece.ExtremePixel(83)) < 358_fx * width);
        const auto rightSide = Between(piece.ExtremePixel(-85), piece.ExtremePixel(70));
        if (FromLeft(box, piece.ExtremePixel(85)) > 614_fx * width && run.CountContours(716_fx * run.PenWidth()) == 2 &&
            ContourHeight(piece) - ContourWidth(piece) < 337_fx * Max(ContourHeight(piece), 1_px) && rightSide &&
            rightSide.ConcavityDepth(180, Bend::Left) < 921_fx * run.PenWidth())
            return run.FirstWins();
        if (rightSide)
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto upperHole = piece.LargestChildContourInRect(run.Rows(0_fx, 378_fx));
    const auto upperRightHole = piece.LargestChildContourInRect(run.Region(563_fx, 0_fx, 1024_fx, 378_fx));
    if (upperHole) {
        const CImageRect holeBox = upperHole.BoundingRect();
        const auto leftOut = run.Exit(holeBox.Center(), -170);
        const auto rightOut = run.Exit(holeBox.Center(), -10);
        const auto above = Between(leftOut, rightOut);
        if (above)
            run.PushRatio(above.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
        const CFixedNumber holeDepth = Pixels(holeBox.top - run.ImageRect().top - 1);
        run.PushRatio(holeDepth, run.PenWidth());
        if (holeDepth < run.PenWidth() && !upperRightHole && above &&
            above.HullDeviation(Bend::Right, NoThreshold) < 174_fx * run.PenWidth())
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }
    const auto topCorner = Between(run.Extreme(run.Rows(0_fx, 256_fx), 125), run.Extreme(run.Rows(0_fx, 256_fx), 50));
    if (topCorner && topCorner.BoundingRect().top == run.ImageRect().top + 1)
        run.PushRatio(topCorner.DistanceToPoint(topCorner.BoundingRect().BottomLeft()), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperRightSide =
        ContourHeight(piece) > 788_fx * run.Height() && !upperHole
            ? Between(piece.ExtremePixel(-85), piece.ExtremePixelInRect(70, run.Rows(0_fx, 563_fx)))
            : CSingleContourPart();
    if (ContourHeight(piece) > 788_fx * run.Height() && !upperHole && upperRightSide) {
        run.PushCount(upperRightSide.ConcavityCount(170, 1228_fx, Bend::Left));
        run.PushRatio(upperRightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// For a top piece apart from the bottom, whether the middle of its box is ink; and the dents of the top in its height.
void RuleA3773(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom))
        run.PushFlag(run.IsBlackAt(ContourOf(top).OuterRect().Center()));
    else
        run.PushUndefined();
    if (const auto upperSide = Between(run.Extreme(-120), run.Extreme(-60)))
        run.PushRatio(upperSide.HullDeviation(Bend::Right, NoThreshold), BoxHeight(upperSide) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Whether the top piece has a hole in the upper half; for a low top piece its dents, height, bays of its top and the
// bay from the right along its left side.
void RuleA3774(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(-90);
    run.PushFlag(static_cast<bool>(piece.LargestChildContourInRect(run.Rows(0_fx, 512_fx))));
    if (ContourHeight(piece) >= 440_fx * run.Height())
        return run.PushUndefined(5);
    run.PushRatio(piece.HullDeviation(NoThreshold), run.PenWidth());
    run.PushRatio(ContourHeight(piece), run.PenWidth());
    if (const auto top = Between(piece.ExtremePixel(-150), piece.ExtremePixel(-30))) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (const auto leftSide = Between(piece.ExtremePixel(165), piece.ExtremePixel(-70)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), Max(Width(piece.BoundingRect()), 1_px));
    else
        run.PushUndefined();
}

// The tilt of a mark at the upper right in its size and a pixel, and how far its lower side sinks.
void RuleA3777(CDiffRun& run) {
    PushUpperRightMark(run, 1024_fx, true);
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// The tilt of a mark at the upper right in its size, and how far its lower side sinks in its height.
void RuleA3778(CDiffRun& run) {
    PushUpperRightMark(run, 0_fx, false);
    run.PushPair(Distances + OmnifontPairScore);
}

// For a low piece at the top of the right part: its dents, how far it lies from its box's lower right corner, how wide
// its bottom is and its bay from above; whether it has a hole in the upper right quarter, and how far the right
// part's lower right lies inside the ink's right.
void RuleA3779(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour piece = ContourOf(run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -75));
    const CImageRect box = piece.BoundingRect();
    if (ContourHeight(piece) < 512_fx * run.Height()) {
        run.PushRatio(piece.HullDeviation(NoThreshold), run.PenWidth());
        run.PushRatio(piece.DistanceToPoint(box.BottomRight()), run.PenWidth());
        run.PushRatio(DeltaX(piece.ExtremePixel(85), piece.ExtremePixel(95)), run.Width());
        if (const auto lowerSide = Between(piece.ExtremePixel(35), piece.ExtremePixel(140)))
            run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
    run.PushFlag(static_cast<bool>(piece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 512_fx))));
    run.PushRatio(run.FromInkRight(run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), 77)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {3766, RuleA3766, 9},         {3767, RuleA3767, 8},         {3768, DistancesThenWeights},
    {3769, RuleA3769, 14},        {3770, RuleA3770, 9},         {3771, DistancesThenEachWeight},
    {3772, RuleA3772, 17},        {3773, RuleA3773, 9},         {3774, RuleA3774, 13},
    {3775, DistancesThenWeights}, {3776, DistancesThenWeights}, {3777, RuleA3777, 7},
    {3778, RuleA3778, 7},         {3779, RuleA3779, 11},
};

extern constexpr CDiffTable RulesA3766To3779 = Rows;

}  // namespace Draveth::Rules
