#include "rules/a/differential/2980-3178/Blocks.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftBays.h"
#include "rules/shared/UpperMiddleSides.h"

namespace Draveth::Rules {

namespace {

/// The pair score, the omnifont weight, each reading's contour weight, then the omnifont and contour distances.
constexpr CPairBlock ScoreWeightEachContourWeightThenDistances = {
    OmnifontPairScore, OmnifontWeight, FirstContourWeight, SecondContourWeight, OmnifontDistance, ContourDistance};

/// The deepest bay of the right side from the upper right down to the right half's bottom left, in pens.
void PushUpperRightDent(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(-45), run.Extreme(run.RightHalf(), 100)))
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
}

/// How far the right half's bottom lies below the lower half's right end, in pens.
void PushLowerRightDrop(CDiffRun& run) {
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRightEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowerRightEnd), run.PenWidth());
}

/// Where a low ray from the left meets ink against the left end of the upper half, in `upperUnit`, and of the lower
/// half, in pens.
void PushLowLeftEntry(CDiffRun& run, CFixedNumber upperUnit) {
    const auto upperLeftEnd = run.Extreme(run.TopHalf(), -170);
    const auto lowerLeftEnd = run.Extreme(run.BottomHalf(), 170);
    if (const auto strokeIn = run.HitFromLeft(716_fx)) {
        run.PushRatio(DeltaX(strokeIn, upperLeftEnd), upperUnit);
        run.PushRatio(DeltaX(strokeIn, lowerLeftEnd), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

// The deepest bay of the left side, in widths.
void RuleA3136(CDiffRun& run) {
    if (const auto leftSide = Between(run.Extreme(135), run.Extreme(-135)))
        run.PushRatio(leftSide.HullDeviation(Bend::Right, NoThreshold), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Where a low ray from the left meets ink against the left ends of the upper and the lower half, whether the top of
// the left half has a notch from above deeper than a pixel, and how far the lower left and the upper left lie inside
// the ink.
void RuleA3139(CDiffRun& run) {
    PushLowLeftEntry(run, run.Width());
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CImageRect leftHalf = run.Region(0_fx, 0_fx, 512_fx, 1024_fx);
    if (const auto top = Between(run.Extreme(leftHalf, -110), run.Extreme(leftHalf, -70)))
        run.PushFlag(top.ConcavityDepth(90, Bend::Left) > 1024_fx);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushRatio(run.FromInkTop(run.Extreme(-170)), run.Height());
}

// How near the lower right piece comes to the lower right corner, how high the top lies, and, unless the two lower
// ends lie on one piece, the bay from the right of the right side.
void RuleA3140(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    run.PushRatio(run.ContourAt(55).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    run.PushRatio(FromBottom(run.ImageRect(), run.Extreme(-5)), run.Height());
    const auto lowerRight = run.Extreme(75);
    if (lowerRight.SameContour(run.Extreme(125))) {
        run.PushUndefined();
    } else if (const auto rightSide = Between(lowerRight, run.Extreme(-75))) {
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// The deepest bay of the upper right side, and how far the right half's bottom lies below the lower half's right end.
void RuleA3141(CDiffRun& run) {
    PushUpperRightDent(run);
    run.PushPair(DistancesAroundPairScore);
    PushLowerRightDrop(run);
}

// The strokes under the piece that a ray from the right comes out into, the holes of the upper right piece, where a
// hole of the lower right begins and the strokes under it, and whether the upper right piece has a deep bay. A piece
// with a deep bay from the right and little from above or below is the first reading.
void RuleA3143(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 80);
    const auto behindRight = run.Exit(run.ImageRect().RightSide().PointAt(675_fx), 180);
    if (behindRight && !upperRight.SameContour(behindRight))
        run.PushCount(run.RayCrossings({ContourOf(behindRight).BoundingRect().Center(), -90}));
    else
        run.PushUndefined();
    run.PushCount(ContourOf(upperRight).HoleCount(1024_fx));
    run.PushPair(DistancesThenWeights);

    const CConnectedContour piece = run.ContourAt(-50);
    const auto hole = piece.LargestChildContourInRect(run.Region(358_fx, 307_fx, 1024_fx, 1024_fx));
    if (hole) {
        run.PushRatio(run.FromInkTop(hole.BoundingRect().TopLeft()), run.Height());
        const CImagePoint inHole = hole.BoundingRect().PointAtFraction(583_fx, 512_fx);
        run.PushFlag(run.RayCrossings({inHole, -90}) == 4);
    } else {
        run.PushUndefined(2);
    }

    const CFixedNumber pen = run.PenWidth();
    if (ContourWidth(piece) <= pen || ContourWidth(piece) >= run.Width() * 716_fx) {
        run.PushUndefined();
    } else if (const auto leftSide = BetweenExtremes(piece, 130, -110)) {
        run.PushFlag(leftSide.HullDeviation(Bend::Right, NoThreshold) > pen);
        if (leftSide.ConcavityDepth(0, Bend::Left) > 2 * pen && leftSide.ConcavityDepth(90, Bend::Left) < 2048_fx &&
            leftSide.ConcavityDepth(-90, Bend::Right) < 2048_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// How high the lower right lies above the ink's bottom, and the bay from the left of the right side, in widths.
void RuleA3144(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto lowerRight = run.Extreme(30);
    run.PushRatio(run.FromInkBottom(lowerRight), run.Height());
    if (const auto rightSide = Between(run.Extreme(-50), lowerRight))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The deepest bays between the upper right and where rays from the middle of the piece that a ray from the right comes
// out into leave ink, the strokes above that middle, and the holes of the upper right piece wider than the pen.
void RuleA3145(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 80);
    const auto behindRight = run.Exit(run.ImageRect().RightSide().PointAt(675_fx), 180);
    if (!behindRight || upperRight.SameContour(behindRight)) {
        run.PushUndefined(3);
    } else {
        const CImagePoint middle = ContourOf(behindRight).OuterRect().Center();
        const auto below = run.Exit(middle, 90);
        const auto left = run.Exit(middle, 180);
        if (const auto rightSide = Between(upperRight, below))
            run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
        if (const auto bottom = Between(below, left))
            run.PushRatio(bottom.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
        run.PushCount(run.RayCrossings({middle, -90}));
    }
    run.PushCount(ContourOf(upperRight).HoleCount(run.PenWidth()));
    run.PushPair(Weights);
}

// The deepest bay of the upper right side, and how far the right half's bottom lies below the lower half's right end.
void RuleA3146(CDiffRun& run) {
    PushUpperRightDent(run);
    PushLowerRightDrop(run);
    run.PushPair(DistancesThenScore);
}

// Where a low ray from the left meets ink against the left ends of the upper and the lower half, in pens.
void RuleA3147(CDiffRun& run) {
    PushLowLeftEntry(run, run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// The bay from the left of the right side, in heights.
void RuleA3148(CDiffRun& run) {
    run.PushPair(ScoreWeightEachContourWeightThenDistances);
    if (const auto rightSide = Between(run.Extreme(-30), run.Extreme(30)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// A single piece with a low hole in its right half, off the piece's middle row, is the second reading.
void RuleA3149(CDiffRun& run) {
    const CConnectedContour piece = run.ContourAt(45);
    if (run.CountContours(1024_fx) == 1) {
        const CImageRect box = piece.BoundingRect();
        const auto hole = piece.LargestChildContourInRect(box.RightHalf());
        if (hole && ContourHeight(hole) < run.Height() * 512_fx && piece.HoleCount(2048_fx) >= 1 &&
            Abs(DeltaY(hole.BoundingRect().Center(), box.Center())) > 2048_fx)
            return run.SecondWins();
    }
    run.PushPair(Weights);
}

// The bay from the right of the left side, in widths.
void RuleA3150(CDiffRun& run) {
    run.PushPair(OmnifontAndContourDistancesThenEachOmnifont);
    if (const auto leftSide = Between(run.Extreme(130), run.Extreme(-130)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

void PushUpperMiddleRightSides(CDiffRun& run, OpeningIn lowPieceOpening) {
    const CImageRect rect = run.ImageRect();
    const auto upperMiddle =
        run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(256_fx), rect.BottomSide().PointAt(512_fx)), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto upperStretch = Between(upperMiddle, rightTop);
    const int tallPieces = run.CountContours(run.Height() * 614_fx);
    const auto upperSide = upperStretch && tallPieces == 1 && BoxHeight(upperStretch) > run.PenWidth()
                               ? Between(upperMiddle, upperStretch.ExtremePixel(90))
                               : CSingleContourPart();
    if (upperSide) {
        run.PushRatio(Pixels(upperSide.MaxConcavityOpening(180)), run.PenWidth());
        run.PushRatio(upperSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    bool isLowPieceMeasured = false;
    if (tallPieces == 2 && upperMiddle && !upperMiddle.SameContour(rightTop)) {
        const CConnectedContour piece = ContourOf(upperMiddle);
        if (DeltaY(piece.ExtremePixel(90), run.Center()) > 0_fx) {
            if (const auto rightSide = BetweenExtremes(piece, -45, 45)) {
                run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)),
                              lowPieceOpening == OpeningIn::Widths ? run.Width() : run.PenWidth());
                run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
                isLowPieceMeasured = true;
            }
        }
    }
    if (!isLowPieceMeasured)
        run.PushUndefined(2);
}

// For one tall piece, the opening and the bay of the stretch from the upper middle down its right side; for two, those
// of the right side of a low left piece; the width in pens; for a tall left side, its notch from the left, where it
// lies and the bay below the top; and the opening from the left of a tall, narrow stroke between two rays at the left.
void RuleA3151(CDiffRun& run) {
    PushUpperMiddleRightSides(run, OpeningIn::Widths);
    const CImageRect rect = run.ImageRect();
    run.PushPair(OmnifontAndContourDistancesThenEachOmnifont);
    run.PushRatio(run.Width(), run.PenWidth());

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (!top || BoxHeight(top) <= run.Height() * 512_fx) {
        run.PushUndefined(3);
    } else {
        run.PushFlag(Pixels(top.ConcavityOpening(0, Bend::Right)) / run.Height() > 440_fx);
        if (const auto tip = top.ConcavityPixel(0, Bend::Right))
            run.PushRatio(Abs(DeltaY(tip, rect.LeftSide().PointAt(440_fx))), run.Height());
        else
            run.PushUndefined();
        if (const auto leftSide = BetweenExtremes(top, -100, 110))
            run.PushRatio(leftSide.ConcavityDepth(170, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    }

    const auto stroke =
        Between(run.Exit(rect.BottomSide().PointAt(215_fx), -90), run.Exit(rect.TopSide().PointAt(215_fx), 90));
    if (stroke && BoxHeight(stroke) > run.Height() * 358_fx && BoxWidth(stroke) < run.Width() * 563_fx)
        run.PushRatio(Pixels(stroke.ConcavityOpening(180, Bend::Right)), run.PenWidth());
    else
        run.PushUndefined();
}

// For a single piece, the bay from the right between two rays from the left; for a tall upper left piece, the same
// between rays at its own height and the bay from the left of its right side; and how long the left side is.
void RuleA3152(CDiffRun& run) {
    PushLeftBaysOfPieces(run);
    run.PushPair(DistancesThenWeights);
    if (const auto leftSide = Between(run.Extreme(145), run.Extreme(-145)))
        run.PushRatio(Pixels(leftSide.Length()), run.Height());
    else
        run.PushUndefined();
}

// The holes of the piece that a ray from the bottom meets at a quarter of the width and the gap to the piece it comes
// out into, whether the lower ends lie on one piece, the deepest bay of the lower left piece and how its hole leans.
void RuleA3153(CDiffRun& run) {
    const auto strokeIn = run.HitFromBottom(256_fx);
    const auto strokeOut = run.ExitFromBottom(256_fx);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (strokeIn && strokeOut) {
        run.PushCount(ContourOf(strokeIn).HoleCount(3072_fx));
        if (strokeIn.SameContour(strokeOut))
            run.PushUndefined();
        else
            run.PushRatio(ContourOf(strokeIn).DistanceToWholeContour(ContourOf(strokeOut)).LengthFixed(),
                          run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
    const auto lowerLeft = run.Extreme(150);
    run.PushFlag(lowerLeft.SameContour(run.Extreme(30)));
    const CConnectedContour piece = ContourOf(lowerLeft);
    const auto rightSide = BetweenExtremes(piece, -30, 130);
    if (ContourWidth(piece) < run.Width() * 665_fx && rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = piece.LargestChildContourInRect(run.Region(102_fx, 440_fx, 604_fx, 921_fx));
    if (hole)
        run.PushRatio(DeltaY(hole.ExtremePixel(-140), hole.ExtremePixel(-70)), run.Width());
    else
        run.PushUndefined();
}

// For a tall, narrow left side, its bay from the right and whether it has two notches deeper than the pen; and how far
// the upper left lies inside the left side.
void RuleA3154(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (!leftSide || BoxHeight(leftSide) <= run.Height() * 512_fx || BoxWidth(leftSide) >= run.Width() * 665_fx) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
        run.PushFlag(leftSide.ConcavityCount(0, run.PenWidth(), Bend::Left) == 2);
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(-120)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {3135, WeightsThenDistances},
    {3136, RuleA3136, 5},
    {3137, OmnifontAndContourDistancesThenWeights},
    {3138, DistancesThenWeightsWithoutRaster},
    {3139, RuleA3139, 10},
    {3140, RuleA3140, 10},
    {3141, RuleA3141, 6},
    {3142, CPairBlock()},
    {3143, RuleA3143, 12},
    {3144, RuleA3144, 7},
    {3145, RuleA3145, 8},
    {3146, RuleA3146, 6},
    {3147, RuleA3147, 9},
    {3148, RuleA3148, 7},
    {3149, RuleA3149, 4, Sight::Blind},
    {3150, RuleA3150, 7},
    {3151, RuleA3151, 15},
    {3152, RuleA3152, 11},
    {3153, RuleA3153, 12},
    {3154, RuleA3154, 8},
};

extern constexpr CDiffTable RulesA3135To3154 = Rows;

}  // namespace Draveth::Rules
