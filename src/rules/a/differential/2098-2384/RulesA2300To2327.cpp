#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The deepest bays of a stretch seen from two directions, against its box height and a pixel; undefined without it.
void PushBaysAgainstHeight(CDiffRun& run, const CSingleContourPart& stretch, int first, int second) {
    if (stretch) {
        const CFixedNumber height = BoxHeight(stretch) + 1_px;
        run.PushRatio(stretch.MaxConcavityDepth(first), height);
        run.PushRatio(stretch.MaxConcavityDepth(second), height);
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace

// The tall pieces, and how the left side of the left half swells.
void RuleA2300(CDiffRun& run) {
    const CImageRect leftHalf = run.ImageRect().LeftHalf();
    const auto top = run.Extreme(leftHalf, -100);
    const auto bottom = run.Extreme(leftHalf, 100);
    const auto leftSide = Between(bottom, top);
    run.PushCount(run.CountContours(run.Height() * 716_fx));
    if (leftSide)
        run.PushRatio(leftSide.ChordDeviationPos(), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The width against the line's letter height.
void RuleA2301(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.Width(), run.LetterHeight());
}

// How far the bottom left lies inside the left side.
void RuleA2302(CDiffRun& run) {
    const auto bottomLeft = run.Extreme(100);
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(bottomLeft), run.Width());
}

// The height inside the margins, in pens.
void RuleA2305(CDiffRun& run) {
    run.PushPair(WeightsThenRasterContourOmnifont);
    run.PushRatio(run.Height() - 1_px, run.PenWidth());
}

// How far the lower upper right lies inside the right side and the top left inside the left side.
void RuleA2307(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.Rows(512_fx, 1024_fx), -77);
    const auto topLeft = run.Extreme(-110);
    run.PushPair(WeightsThenRasterContourOmnifont);
    run.PushRatio(run.FromInkRight(lowerRight), run.Width());
    run.PushRatio(run.FromInkLeft(topLeft), run.Width());
}

// How the top piece departs from its hull, in pens.
void RuleA2308(CDiffRun& run) {
    const auto topPiece = run.ContourAt(-90);
    run.PushPair(WeightsWithoutContourThenRasterFirst);
    run.PushRatio(topPiece.HullDeviation(1_px), run.PenWidth());
}

// How dense the ink is.
void RuleA2310(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, OmnifontDistance});
    run.PushNumber(run.InkDensity());
}

// The strokes down the middle; for the piece above the middle, its hole, sides and ink; and whether a small piece high
// on the left is an outer one.
void RuleA2311(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    if (!run.IsItalic())
        run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto upperOut = run.Exit(run.PointAt(512_fx, 307_fx), -90);
    const auto piece = upperOut ? ContourOf(upperOut) : CConnectedContour();
    if (upperOut && piece.ContourArea() > 0 && run.IsLower(piece, 890_fx) && run.IsTaller(piece, 307_fx)) {
        const CImageRect box = piece.BoundingRect();
        const auto hole = piece.LargestChildContourInRect(box.SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
        const auto rightSide = Between(piece.ExtremePixel(-55), piece.ExtremePixel(55));
        const auto bottom = Between(piece.ExtremePixel(50), piece.ExtremePixel(130));
        const auto bottomLeft = piece.ExtremePixel(110);
        run.PushFlag(bool(hole));
        if (hole)
            run.PushRatio(ContourHeight(hole), ContourHeight(piece));
        else
            run.PushUndefined();
        if (rightSide && !hole && ContourWidth(piece) > pen)
            run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), ContourWidth(piece));
        else
            run.PushUndefined();
        if (bottom && hole)
            run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), ContourHeight(piece));
        else
            run.PushUndefined();
        run.PushRatio(FromLeft(box, bottomLeft), ContourWidth(piece));
        run.PushCount(run.BlackPixelCount(box));
    } else {
        run.PushUndefined(6);
    }

    const auto lowerHit = run.Hit(run.PointAt(512_fx, 419_fx), -90);
    if (lowerHit) {
        const auto lowerPiece = ContourOf(lowerHit);
        const CImageRect box = lowerPiece.BoundingRect();
        if (ContourHeight(lowerPiece) < run.Width() * 665_fx && ContourWidth(lowerPiece) < run.Width() * 665_fx &&
            Pixels(box.top - (rect.top + 1)) > 1740_fx * pen &&
            Pixels(rect.right - 1 - box.right) > run.Width() * 215_fx) {
            run.PushFlag(lowerPiece.ContourArea() > 0);
            return;
        }
    }
    run.PushUndefined();
}

// With the second reading's own raster weight: whether the bottom piece has three holes, and whether the left piece
// has a tall one in the middle.
void RuleA2313(CDiffRun& run) {
    const auto bottomPiece = run.ContourAt(90);
    const auto hole = run.ContourAt(180).LargestChildContourInRect(run.Region(256_fx, 256_fx, 1024_fx, 788_fx));
    run.PushPair(SecondRasterThenDistances);
    run.PushFlag(bottomPiece.HoleCount(2_px) == 3);
    run.PushFlag(hole && ContourHeight(hole) > run.Height() * 215_fx);
}

// How far the lower left piece lies from the lower left corner.
void RuleA2314(CDiffRun& run) {
    const auto piece = run.ContourAt(130);
    run.PushPair(WithoutRaster(Weights) + WithoutRaster(Distances));
    run.PushRatio(piece.DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.Width());
}

// With the second reading's own raster weight: how far the lower left lies below the upper left.
void RuleA2315(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-175);
    const auto lowerLeft = run.Extreme(175);
    run.PushPair(SecondRasterThenDistances);
    run.PushRatio(DeltaY(lowerLeft, upperLeft), run.Height());
}

// The bays of the right and the left side against their heights.
void RuleA2316(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-60), run.Extreme(60));
    const auto leftSide = Between(run.Extreme(120), run.Extreme(-120));
    PushBaysAgainstHeight(run, rightSide, 180, 0);
    PushBaysAgainstHeight(run, leftSide, 0, 180);
    run.PushPair(DistancesThenWeights);
}

// The left bay of the right side against its height.
void RuleA2320(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-60), run.Extreme(60));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), BoxHeight(rightSide) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bay of the right side, its opening and swelling; for one piece, how it departs from its hull and the stroke a
// ray from the left crosses; and how far the top and the bottom lie right of the leftmost.
void RuleA2321(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto rightSide = Between(top, run.Extreme(80));
    const auto leftmost = run.Extreme(180);
    const CFixedNumber widthLess = run.Width() - 1_px;
    const CFixedNumber heightLess = run.Height() - 1_px;
    if (rightSide) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), widthLess);
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), heightLess);
        run.PushRatio(rightSide.ChordDeviationNeg(), widthLess);
    } else {
        run.PushUndefined(3);
    }
    if (run.CountContours(2_px) == 1) {
        run.PushRatio(ContourOf(top).HullDeviation(819_fx), run.Width());
        const CImageLine ray = run.RayFromLeft(512_fx);
        const auto entry = run.Hit(ray);
        const auto exit = run.Exit(ray);
        // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
        if (entry && exit)
            run.PushRatio(Pixels(entry.X() - exit.X() + 1), widthLess);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaX(run.Extreme(-100), leftmost), widthLess);
    run.PushRatio(DeltaX(run.Extreme(100), leftmost), widthLess);
    run.PushPair(DistancesThenWeights);
}

// With the second reading's own raster weight: where the top left lies, the bay over the bottom, and how far the upper
// left lies below the top.
void RuleA2323(CDiffRun& run) {
    const auto topLeft = run.Extreme(-100);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    const auto upperLeft = run.Extreme(-170);
    run.PushPair(DistancesThenSecondRaster);
    run.PushRatio(run.FromInkLeft(topLeft), run.Width());
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), 1_px);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(upperLeft), run.Height());
}

// How far the top left lies right of the upper left.
void RuleA2325(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-170);
    const auto topLeft = run.Extreme(-100);
    run.PushRatio(DeltaX(topLeft, upperLeft), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The left bay of the right side; one tall piece with a hole is the first reading, else the bays of the left side; and
// the aspect ratio.
void RuleA2326(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto leftSide = Between(lowerRight, upperRight);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Height());
    else
        run.PushUndefined();
    if (run.CountContours(3_px) == 1) {
        const auto piece = ContourOf(upperRight);
        if (run.IsTaller(piece, 716_fx) && piece.HasHoleLargerThan(2_px))
            return run.FirstWins();
        if (leftSide)
            run.PushRatio(leftSide.MaxConcavityDepth(90) + leftSide.MaxConcavityDepth(-90), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2300, RuleA2300, 6},
    {2301, RuleA2301, 5},
    {2302, RuleA2302, 8},
    {2303, WeightsThenDistances},  // the rule of several other slots
    {2304, WeightsThenDistances},
    {2305, RuleA2305, 8},
    {2306, WeightsWithoutContourThenRasterFirst},
    {2307, RuleA2307, 9},
    {2308, RuleA2308, 6},
    {2309, {OmnifontPairScore, ContourDistance, OmnifontDistance}},
    {2310, RuleA2310, 4},
    {2311, RuleA2311, CFeatureCount(13).But(Font::Italic, 12)},
    {2312, SecondRasterThenDistances},
    {2313, RuleA2313, 8},
    {2314, RuleA2314, 6},
    {2315, RuleA2315, 7},
    {2316, RuleA2316, 11},
    {2317, Weights},                            // the rule of several other slots
    {2318, DistancesThenWeightsWithoutRaster},  // the rule of several other slots
    {2319, DistancesThenWeightsWithoutRaster},
    {2320, RuleA2320, 8},
    {2321, RuleA2321, 14},
    {2322, DistancesThenWeights},
    {2323, RuleA2323, 9},
    {2324, DistancesThenSecondRaster},
    {2325, RuleA2325, 8},
    {2326, RuleA2326, 10},
    {2327, DistancesThenWeightsWithoutRaster},
};
extern constexpr CDiffTable RulesA2300To2327 = Rows;

}  // namespace Draveth::Rules
