#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

namespace {

/// The length of a stretch, in pens, when it runs nearly straight.
void PushStraightLength(CDiffRun& run, const CSingleContourPart& stretch) {
    if (stretch && stretch.ChordDeviationNeg() + stretch.ChordDeviationPos() < run.PenWidth() * 440_fx)
        run.PushRatio(Pixels(stretch.Length()), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace

// The slant and the width of a short upper right piece of its own, how far the upper right lies inside, the bay of the
// left side, and how the top of a low upper left piece slopes.
void RuleA2854(CDiffRun& run) {
    PushSmallPieceSlant(run);
    run.PushPair(DistancesThenSecondRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(-75)), run.PenWidth());
    run.PushRatio(run.FromInkRight(run.Extreme(-95)), run.PenWidth());
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-120));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto leftPiece = ContourOf(run.Extreme(-175));
    if (FromTop(run.ImageRect(), leftPiece.BoundingRect().TopLeft()) > 2048_fx)
        run.PushRatio(DeltaY(leftPiece.ExtremePixel(-70), leftPiece.ExtremePixel(-120)), run.Height());
    else
        run.PushUndefined();
}

// The span of the top's upper end, the proportions and the slant of an upper right piece of its own, the straight
// stretches around the upper right's bays, and the drop of a deep upper left hook.
void RuleA2855(CDiffRun& run) {
    PushTopRightPieceShape(run);
    run.PushPair(DistancesThenEachWeightWithoutRaster);

    const auto rightSide = Between(run.Extreme(-30), run.Extreme(run.Rows(0_fx, 716_fx), 70));
    if (!rightSide) {
        run.PushUndefined(2);
    } else {
        PushStraightLength(run,
                           Between(run.Extreme(run.Rows(0_fx, 153_fx), -5), rightSide.ConcavityPixel(80, Bend::Right)));
        PushStraightLength(run, Between(run.Extreme(-30), rightSide.ConcavityPixel(180, Bend::Left)));
    }

    const CImageRect upperHalf = run.Rows(0_fx, 512_fx);
    const auto upperLeft = run.Extreme(upperHalf, -165);
    const auto hook = Between(upperLeft, ContourOf(upperLeft).ExtremePixelInRect(70, upperHalf));
    if (hook && run.FromInkRight(hook.ExtremePixelInRect(-30, hook.BoundingRect().TopHalf())) < run.PenWidth() &&
        hook.ConcavityDepth(0, Bend::Right) > run.PenWidth() * 1740_fx) {
        const auto inner = Between(hook.ExtremePixel(-120), hook.ConcavityPixel(180, Bend::Left));
        if (inner) {
            const CImageRect innerBox = inner.BoundingRect();
            const auto innerLow = inner.ExtremePixelInRect(75, innerBox.SubRect(358_fx, 0_fx, 1024_fx, 1024_fx));
            run.PushRatio(DeltaY(innerLow, inner.ExtremePixel(-30)), run.Height());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
}

// Only for normal type with two pieces. A long thin straight top stroke is the second reading. A mark of its own above
// and right of the middle: tiny or shorter than its pen is the first reading, a long slanting one the second;
// otherwise its length and thickness.
void RuleA2856(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.Region(204_fx, 0_fx, 716_fx, 153_fx), -77);
    const auto topRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 256_fx), 30);
    const auto top = Between(topLeft, topRight);
    if (top && Pixels(top.Length()) > run.PenWidth() * 2560_fx &&
        top.ChordDeviationNeg() + top.ChordDeviationPos() < 1024_fx &&
        run.StrokeWidthAt(topRight.Prev(1)) < run.PenWidth() && run.PenWidth() > 2048_fx)
        return run.SecondWins();
    if (!run.IsNormal() || run.CountContours(1024_fx) < 2)
        return;
    PushUpperRightMark(run);
}

// How far the lower right lies inside, and how far right of the middle a hole lies.
void RuleA2857(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(run.Columns(512_fx, 1024_fx), 75)), run.Width());
    const auto hole = ContourOf(run.Extreme(50)).LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > 3072_fx)
        run.PushRatio(DeltaX(hole.BoundingRect().Center(), run.Center()), run.Width());
    else
        run.PushUndefined();
}

// Whether the middle right is a short piece, how far the upper right stretch strays from its chord, and how far the
// upper left lies inside.
void RuleA2858(CDiffRun& run) {
    run.PushPair({OmnifontDistance, OmnifontPairScore, OmnifontWeight, SecondRasterWeight});
    const auto middleRight = run.Extreme(run.Rows(215_fx, 665_fx), -10);
    if (middleRight)
        run.PushFlag(ContourHeight(ContourOf(middleRight)) < run.Height() * 358_fx);
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(-87), run.Extreme(10));
    if (rightSide) {
        const auto upperRight = Between(run.Extreme(-70), rightSide.ConcavityPixel(160, Bend::Left));
        if (upperRight)
            run.PushRatio(upperRight.ChordDeviationNeg() + upperRight.ChordDeviationPos(), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2854, RuleA2854, 12}, {2855, RuleA2855, 15}, {2856, RuleA2856, CFeatureCount(0).But(Font::Normal, 6)},
    {2857, RuleA2857, 7},  {2858, RuleA2858, 7},
};
extern constexpr CDiffTable RulesA2854To2858 = Rows;

}  // namespace Draveth::Rules
