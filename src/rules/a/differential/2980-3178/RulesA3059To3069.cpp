#include "rules/a/differential/2980-3178/RightStrokes.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/RightPieces.h"
#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

// How wide the bay from the left in a tall top opens and how high its lower left ends, whether the piece at the top of
// the right half is low and how far it lies inside the ink's right, and the heights of a low and a high hole at the
// right on different contours.
void RuleA3059(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto top = run.Outline(-30, 30);
    const bool isTall = top && BoxHeight(top) > run.Height() * 307_fx;
    if (isTall)
        run.PushRatio(Pixels(top.ConcavityOpening(180, Bend::Left)), run.Height());
    else
        run.PushUndefined();
    if (isTall)
        run.PushRatio(run.FromInkBottom(top.ExtremePixel(170)), run.Height());
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.Columns(512_fx, 1024_fx), -77);
    run.PushFlag(ContourHeight(ContourOf(rightTop)) < run.Height() * 307_fx);
    run.PushRatio(run.FromInkRight(rightTop), run.Width());
    const auto lowHole = run.ContourAt(50).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    if (lowHole && run.FromInkBottom(lowHole.BoundingRect().BottomLeft()) < run.Height() * 215_fx)
        run.PushRatio(ContourHeight(lowHole), run.Height());
    else
        run.PushUndefined();
    const auto highHole = run.ContourAt(-30).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 768_fx));
    if (highHole && run.FromInkBottom(highHole.BoundingRect().BottomLeft()) > run.Height() * 215_fx && lowHole &&
        !lowHole.SameContour(highHole))
        run.PushRatio(ContourHeight(highHole), run.Height());
    else
        run.PushUndefined();
}

// What rays from the upper right corner and from the lower right come out into, how far the first drops in the lower
// half's pen widths, and whether the upper right piece has a hole. A small piece under the upper right, level with or
// below the middle of the right side, is the first reading, and then it is true. Module A's 3060 and module B's 1302
// follow it with blocks of their own.
bool SettlesOrMeasuresBehindCorner(CDiffRun& run) {
    const auto corner = run.Extreme(FromTopToRightSide(run, 716_fx, 716_fx), -45);
    const auto lowerRight = run.Extreme(45);
    const auto inside = corner ? run.Exit(corner, 135) : CContourPixel();
    // Never false: a ray from a pixel of ink comes out of it, the frame keeping paper all round the ink.
    if (corner && inside) {
        // Never false: a ray from a pixel of ink comes out of it, the frame keeping paper all round the ink.
        if (const auto fromBelow = run.Exit(lowerRight, -135))
            run.PushFlag(inside.SameContour(fromBelow));
        else
            run.PushUndefined();
        const CConnectedContour tucked = ContourOf(inside);
        const CFixedNumber diagonal = Pixels(tucked.OuterRect().Diagonal().Length());
        if (!corner.SameContour(inside) && diagonal > 4_px && diagonal < run.Height() * 409_fx &&
            DeltaY(Segment(corner, lowerRight).PointAt(512_fx), tucked.ExtremePixel(90)) >= 0_fx)
            return run.FirstWins(), true;
        run.PushRatio(DeltaY(inside, corner), run.PenWidthInRect(run.BottomHalf()));
        run.PushFlag(ContourOf(corner).HasHoleLargerThan(3_px));
    } else {
        run.PushUndefined(3);
    }
    return false;
}

// What rays from the upper right corner and from the lower right come out into, how far the first drops in the lower
// half's pen widths, and whether the upper right piece has a hole. A small piece under the upper right, level with or
// below the middle of the right side, is the first reading.
void RuleA3060(CDiffRun& run) {
    if (SettlesOrMeasuresBehindCorner(run))
        return;
    if (run.IsBold())
        run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
    else if (run.IsNormal() || run.IsItalic())
        run.PushPair(Weights);
}

// The bay from the left in the upper right, whether the lower right piece has three holes, and how high its one hole
// at the right ends.
void RuleA3061(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    if (const auto upperRight = Between(run.Extreme(-15), run.Extreme(25)))
        run.PushRatio(upperRight.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const CConnectedContour piece = run.ContourAt(45);
    run.PushFlag(piece.HoleCount(2_px) == 3);
    const auto hole = piece.LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole && piece.HoleCount(2_px) == 1)
        run.PushRatio(FromBottom(run.ImageRect(), hole.BoundingRect().BottomLeft()), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether a ray down from just before the right half's top meets its own piece again, where that top lies against the
// top half's right end and the left half's top, the bay from the left of the right side, and how far its deepest point
// lies below the middle of the line from the top to the left half's top.
void RuleA3062(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto beforeTop = rightTop.Prev(3);
    const CFixedNumber innerHeight = run.Height() - 1_px;
    if (const auto below = run.Hit(beforeTop, 90))
        run.PushFlag(beforeTop.SameContour(below));
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, rightTop), innerHeight);
    run.PushRatio(DeltaX(topRight, rightTop), innerHeight);
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    run.PushRatio(DeltaY(rightTop, leftTop), innerHeight);
    const auto rightBottom = run.Extreme(run.RightHalf(), 70);
    if (const auto rightSide = Between(rightTop, rightBottom)) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), innerHeight);
        const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
        const CImageSegment across = Segment(rightTop, leftTop);
        if (bay && across.LengthFixed() > 0_fx)
            run.PushRatio(DeltaY(across.PointAt(512_fx), bay), across.LengthFixed());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
}

// How wide the bay from the left in the top opens, and how far the top's left end lies across the width.
void RuleA3063(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    if (const auto top = run.Outline(-30, 30))
        run.PushRatio(Pixels(top.ConcavityOpening(180, Bend::Left)), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

// The bay from the left of a narrow upper right side, and how far below the right third's top the left end of the
// outline down to the lower right lies, in that outline's heights.
void RuleA3064(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto rightThirdTop = run.Extreme(run.Columns(665_fx, 1024_fx), -70);
    const auto upperRightEdge = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 716_fx), -5);
    const auto upperRight = Between(rightThirdTop, upperRightEdge);
    if (upperRight && BoxWidth(upperRight) < run.Width() * 307_fx)
        run.PushRatio(upperRight.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto rightSide = Between(rightThirdTop, run.Extreme(70));
    if (rightSide && BoxHeight(rightSide) > run.Height() * 256_fx)
        run.PushRatio(DeltaY(rightSide.ExtremePixel(-170), rightThirdTop), BoxHeight(rightSide));
    else
        run.PushUndefined();
}

// How far the upper right lies below the left half's top, the hull of the top of a lower right piece apart from the
// rest, the bay from the left under the upper right, and the number of pieces. Pieces that stand apart at the right
// in the ways of a broken character are the second reading.
void RuleA3065(CDiffRun& run) {
    CRightPieces found;
    if (SettleByRightPieces(run, found))
        return;
    if (!found.leftmost.SameContour(found.lowerRight) && !found.leftTop.SameContour(found.upperRight) &&
        found.pieces == 2) {
        if (const auto lowerTop = BetweenExtremes(found.lowerPiece, -150, -30))
            run.PushRatio(lowerTop.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto rightEdge = run.Extreme(FromTopToRightSide(run, 716_fx, 512_fx), 30);
    if (const auto rightSide = Between(found.upperRight, rightEdge))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair({OmnifontDistance, OmnifontPairScore});
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// The bays at the right, where the right half's top lies against the top half's upper right, the holes of the lower
// right piece, and the pieces that two columns of rays meet from the top and from the bottom. A single hole between
// two strokes that one piece closes, or two pieces one above the other there, is the second reading. Narrow images
// are left unscored.
void RuleA3066(CDiffRun& run) {
    if (run.Width() < 10_px)
        return run.NoScore();
    const auto lowerRight = run.Extreme(45);
    const auto upperRight = run.Extreme(FromTopToLowerRight(run, 614_fx), -45);
    if (SettleByRightStrokes(run, upperRight, lowerRight))
        return;
    run.PushPair(DistancesThenWeights);
}

// How far the top's right end lies below its left end, in heights.
void RuleA3067(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushRatio(DeltaY(run.Extreme(-120), run.Extreme(-70)), run.Height());
}

// The dents of a lower right outline without a deep bay from above, how far the lower right lies below a lower left
// pixel of the right part, the bulge of the right half's side, where a middle ray from the right meets ink, and where
// the right half's top and bottom lie against the ends of the top and the bottom half.
void RuleA3068(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto lowerLeft = run.Extreme(FromTopToLowerRight(run, 614_fx), 135);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && bottom.MaxConcavityDepth(-90) < run.PenWidth() + run.PenWidth())
        run.PushRatio(bottom.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto widerLowerLeft = run.Extreme(FromTopToLowerRight(run, 409_fx), 135))
        run.PushRatio(DeltaY(lowerRight, widerLowerLeft), run.Width());
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 70);
    run.PushNumber(BulgeRatio(Between(rightTop, rightBottom), run.PenWidth()));
    if (const auto fromRight = run.HitFromRight(512_fx))
        run.PushRatio(DeltaX(fromRight, rightBottom), run.Width());
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(topRight, rightTop), run.PenWidth());
    run.PushRatio(DeltaX(topRight, rightTop), run.PenWidth());
    run.PushRatio(DeltaY(rightBottom, bottomRight), run.PenWidth());
    run.PushRatio(DeltaX(bottomRight, rightBottom), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// Whether the piece at the top of the right part is low.
void RuleA3069(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightTop = run.Extreme(run.Columns(563_fx, 1024_fx), -77);
    run.PushFlag(ContourHeight(ContourOf(rightTop)) / run.Height() < 307_fx);
}

constexpr CDiffSlot Rows[] = {
    {3059, RuleA3059, 11},
    {3060, RuleA3060, CFeatureCount(3).But(Font::Normal, 7).But(Font::Bold, 7).But(Font::Italic, 7)},
    {3061, RuleA3061, 8},
    {3062, RuleA3062, 13},
    {3063, RuleA3063, 7},
    {3064, RuleA3064, 7},
    {3065, RuleA3065, 10},
    {3066, RuleA3066, 14},
    {3067, RuleA3067, 7},
    {3068, RuleA3068, 15},
    {3069, RuleA3069, 6},
};

extern constexpr CDiffTable RulesA3059To3069 = Rows;

}  // namespace Draveth::Rules
