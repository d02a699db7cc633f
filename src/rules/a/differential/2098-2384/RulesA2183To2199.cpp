#include "rules/kit/DiffRun.h"
#include "rules/kit/Strokes.h"
#include "rules/shared/TopBay.h"

namespace Draveth::Rules {

namespace {

/// The pair score and the raster distance alone.
constexpr CPairBlock ScoreAndRasterDistance = {OmnifontPairScore, RasterDistance};
/// The pair score, the omnifont and the raster distances.
constexpr CPairBlock ScoreAndTwoDistances = {OmnifontPairScore, OmnifontDistance, RasterDistance};

/// The largest hole of the contour through a pixel that lies inside a region.
CConnectedContour HoleIn(const CContourPixel& pixel, CImageRect region) {
    return ContourOf(pixel).LargestChildContourInRect(region);
}

/// Whether the upper right of the rest lies far from the line of the stem found below the top, in stem widths;
/// undefined without a stem or without such a rest.
void PushArmFromStem(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.Rows(0_fx, 583_fx), 110);
    const CImageView belowTop = run.WorkCopy();
    belowTop.Image()->EraseRect(run.Rows(0_fx, 215_fx));
    const CImageStick stem =
        FindStick(belowTop, {.direction = 90, .dif = 7, .startPoint = CPlace(lowerLeft), .side = true, .end = false});
    if (!stem)
        return run.PushUndefined();
    const CImageLine stemLine = {CImagePoint::Make(RoundDouble(stem.X()), RoundDouble(stem.Y())), stem.Angle()};
    const CImageView rest = run.Without(InkOf(stem));
    const auto arm = rest.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 512_fx), -10);
    if (!arm)
        return run.PushUndefined();
    const CFixedNumber stemWidth = FixedFromDouble(stem.Width());
    run.PushFlag(Abs(stemLine.DistanceToPoint(arm.Point())) / stemWidth > 716_fx);
}

}  // namespace

// The bay facing right on the left side, and how far the upper left piece keeps from the corner, in widths.
void RuleA2183(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    run.PushNumber(BayRatio(leftSide, 0, run.PenWidth()));
    const auto upperLeftPiece = ContourOf(run.Extreme(-130));
    run.PushRatio(upperLeftPiece.DistanceToPoint(run.ImageRect().TopLeft()), run.Width());
}

// Where the upper left lies against the left half's top, in widths.
void RuleA2185(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Width());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width());
    run.PushPair(WeightsThenDistances);
}

// Whether the top piece holds a hole wider than a pixel above the lower quarter.
void RuleA2187(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto hole = HoleIn(run.Extreme(-90), run.Rows(0_fx, 716_fx));
    // Never false, `BoxWidth(hole) > 1_px`: a hole's contour runs through the ink left and right of its paper, so its
    // box is at least three pixels wide.
    run.PushFlag(hole && BoxWidth(hole) > 1_px);
}

// Whether the upper left has a bay deeper than the pen, the bay of the lower right side, and whether a low stroke met
// from the right reaches left of its exit by half a pen.
void RuleA2189(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto leftLow = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 716_fx), 165);
    const auto leftHigh = run.Extreme(run.Columns(0_fx, 512_fx), -165);
    const auto upperLeft = Between(leftLow, leftHigh);
    if (upperLeft)
        run.PushFlag(upperLeft.ConcavityDepth(0, Bend::Left) > run.PenWidth());
    else
        run.PushUndefined();
    const CImageRect lowerRows = run.Rows(512_fx, 1024_fx);
    const auto lowerTop = run.Extreme(lowerRows, -77);
    const auto lowerRight = run.Extreme(lowerRows, 30);
    const auto rightSide = Between(lowerTop, lowerRight);
    if (rightSide && (!run.IsItalic() || rightSide.ConcavityDepth(180, Bend::Left) != 1_px))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const CImageLine ray = run.RayFromRight(829_fx);
    const auto exit = run.Exit(ray);
    const auto stroke = Between(run.Hit(ray), exit);
    if (stroke && BoxHeight(stroke) < 358_fx * run.Height())
        run.PushFlag(DeltaX(exit, stroke.ExtremePixel(110)) > 512_fx * run.PenWidth());
    else
        run.PushUndefined();
}

// The opening of a wide bay facing left on the right side.
void RuleA2191(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerRight = run.Extreme(run.Rows(0_fx, 788_fx), 70);
    const auto rightSide = Between(run.Extreme(-70), lowerRight);
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 563_fx * run.Width())
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

// Where the upper left lies against the left half's top, in pens.
void RuleA2192(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    run.PushPair(Weights);
}

// How low the bay of the left side lies, how far the ink reaches below the base line, a hole in the upper half, and
// how far the right side's middle keeps from the ink at its right.
void RuleA2194(CDiffRun& run) {
    run.PushPair(Weights);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    const auto bayBottom = leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
    if (leftSide && bayBottom && leftSide.ConcavityDepth(0, Bend::Left) > 1_px)
        run.PushRatio(run.FromInkTop(bayBottom), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(run.ImageRect().bottom - run.BaseRow()), run.Height());
    const auto hole = HoleIn(run.Extreme(-90), run.Rows(0_fx, 512_fx));
    run.PushFlag(hole && hole.ContourHeight() > 1);
    const auto rightUpper = run.Extreme(run.Rows(440_fx, 1024_fx), -70);
    run.PushRatio(Distance(rightUpper, run.ImageRect().RightSide().PointAt(716_fx)), run.PenWidth());
}

// How the lower half's corners, the upper right and the left half's top lie against each other, in pens; the place of
// the lower left of the bottom stroke, and whether the upper right lies low.
void RuleA2195(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect lowerHalf = run.BottomHalf();
    const CImageRect upperHalf = run.TopHalf();
    const auto lowerLeft = run.Extreme(lowerHalf, 135);
    const auto lowerTop = run.Extreme(lowerHalf, -100);
    const auto upperRightLow = run.Extreme(upperHalf, 80);
    const auto lowerRight = run.Extreme(lowerHalf, 45);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(upperHalf, -170);
    run.PushRatio(DeltaX(lowerTop, lowerLeft), pen);
    run.PushRatio(DeltaX(lowerRight, upperRightLow), pen);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushPair(Weights);
    const auto bottomTop = run.Extreme(run.Rows(665_fx, 1024_fx), -110);
    const auto bottom = Between(run.Extreme(50), bottomTop);
    if (bottom)
        run.PushRatio(FromLeft(bottom.BoundingRect(), bottom.ExtremePixel(100)), pen);
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.Rows(0_fx, 665_fx), 10);
    run.PushFlag(run.FromInkTop(upperRight) / run.Height() > 307_fx);
}

// In italic whether the arm lies far from the stem; the inset of the top from the straight left side, and for a
// letter of normal size the tip of a tall left side, a deep one settling the pair in bold.
void RuleA2196(CDiffRun& run) {
    run.PushPair(Weights);
    if (run.IsItalic())
        PushArmFromStem(run);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-155));
    if (leftSide && BoxHeight(leftSide) > 512_fx * run.Height() &&
        leftSide.MaxConcavityDepth(180) <= Max(215_fx * run.PenWidth(), 1_px)) {
        const CImagePoint tangent = leftSide.VerticalTangent(102_fx).origin;
        if (tangent.IsDefined())
            run.PushRatio(DeltaX(run.Extreme(-110), tangent), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto tallLeft = Between(run.Extreme(-150), run.Extreme(50));
    const auto leftAndTop = Between(run.Extreme(150), run.Extreme(-70));
    const CImagePoint innerCorner = CImagePoint::Make(run.ImageRect().left + 1, run.ImageRect().top + 1);
    const auto tip = tallLeft ? tallLeft.ConcavityPixel(0, Bend::Right) : CContourPixel();
    if (run.Height() < 1177_fx * run.LetterHeight() && tallLeft && BoxHeight(tallLeft) > 788_fx * run.Height() &&
        tallLeft.ConcavityCount(0, 716_fx, Bend::Right) == 1 && tallLeft.ConcavityCount(180, 716_fx, Bend::Left) == 0 &&
        leftAndTop && leftAndTop.DistanceToPoint(innerCorner) > 1331_fx * Max(133_fx * run.PenWidth(), 1_px) && tip &&
        run.FromInkTop(tip) < 256_fx * run.Height()) {
        run.PushRatio(tallLeft.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(run.Height(), run.Width());
        if (run.IsBold() && tallLeft.ConcavityDepth(0, Bend::Right) / run.PenWidth() > 409_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }
}

// The opening and the depth of the bay in the top, in pens.
void RuleA2197(CDiffRun& run) {
    PushTopBayOpeningAndDepth(run);
    run.PushPair(WeightsThenDistances);
}

// How low the one tip pointing right on the right side lies.
void RuleA2198(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto rightSide = Between(run.Extreme(-130), run.Extreme(50));
    if (rightSide && rightSide.ConcavityCount(0, 1_px, Bend::Right) == 1) {
        const auto tip = rightSide.ConcavityPixel(0, Bend::Right);
        if (tip)
            run.PushRatio(run.FromInkTop(tip), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// Whether the upper corners and the bottom lie on three pieces, and the pieces longer than three pixels.
void RuleA2199(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    run.PushFlag(!upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom) &&
                 !upperLeft.SameContour(bottom));
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2183, RuleA2183, 9},         {2184, ScoreAndRasterDistance},
    {2185, RuleA2185, 9},         {2186, RuleA2185, 9},
    {2187, RuleA2187, 8},         {2188, WeightsThenDistances},
    {2189, RuleA2189, 10},        {2190, WeightsThenDistances},
    {2191, RuleA2191, 8},         {2192, RuleA2192, 6},
    {2193, ScoreAndTwoDistances}, {2194, RuleA2194, 8},
    {2195, RuleA2195, 10},        {2196, RuleA2196, CFeatureCount(7).But(Font::Italic, 8), Sight::ShapeAndPlace},
    {2197, RuleA2197, 9},         {2198, RuleA2198, 6},
    {2199, RuleA2199, 6},
};
extern constexpr CDiffTable RulesA2183To2199 = Rows;

}  // namespace Draveth::Rules
