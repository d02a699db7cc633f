#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

namespace {

/// For an upper piece that holds the upper left and right but not the bottom, how far the bottom of its upper side's
/// bay lies right of that of its lower side's bay, in the piece's width.
void PushBayGapOfUpperPiece(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                            const CContourPixel& bottom) {
    if (!upperLeft.SameContour(upperRight) || upperLeft.SameContour(bottom))
        return run.PushUndefined();
    const auto upperPiece = ContourOf(upperLeft);
    const auto left = upperPiece.ExtremePixel(180);
    const auto right = upperPiece.ExtremePixel(0);
    const auto upperSide = Between(left, right);
    const auto lowerSide = Between(right, left);
    // Never true: the stretch back between the same two pixels is there whenever the one forth is.
    if (!upperSide || !lowerSide)
        return run.PushUndefined();
    const auto upperBay = upperSide.ConcavityPixel(90, Bend::Left);
    const auto lowerBay = lowerSide.ConcavityPixel(-90, Bend::Left);
    if (upperBay && lowerBay)
        run.PushRatio(DeltaX(upperBay, lowerBay), ContourWidth(upperPiece));
    else
        run.PushUndefined();
}

}  // namespace

// The bay in the top, and how far a low top piece lies from the lower corners of its own box.
void RuleA3825(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    if (const auto top = Between(run.Extreme(-100), run.Extreme(-80))) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(top.ConcavityOpening(90, Bend::Left)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) < 512_fx * run.Height()) {
        run.PushRatio(DistanceToBoxPoint(topPiece, 0_fx, 1024_fx), run.PenWidth());
        run.PushRatio(DistanceToBoxPoint(topPiece, 1024_fx, 1024_fx), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// How far the top sinks below its chord.
void RuleA3826(CDiffRun& run) {
    PushTopSag(run);
    run.PushPair(WeightsThenDistances);
}

// The bay in the upper left seen from the lower left, and how low its bottom lies.
void RuleA3829(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperLeft = Between(run.Extreme(175), run.Extreme(-95));
    const auto bayBottom = upperLeft ? upperLeft.ConcavityPixel(30, Bend::Left) : CContourPixel();
    if (bayBottom) {
        run.PushRatio(upperLeft.ConcavityDepth(30, Bend::Left), run.PenWidth());
        run.PushRatio(FromTop(run.ImageRect(), bayBottom), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// The bay in the top and how the upper corners differ in height; for a piece that holds both upper corners but not
// the bottom, its proportions and the bay and dent of its lower side. A piece whose upper ends both lie farther right
// than its lower ones, with a lower side that sinks below its chord, is the first reading.
void RuleA3830(CDiffRun& run) {
    PushUpperPieceWithLowerSide(run, false);
}

// Settles the pair without features. Three pieces, with the upper left on neither the upper right nor the bottom one,
// are the second reading, and so is one upper piece with a deep bay from the left or the right. An upper piece whose
// bays from below and above lie apart, or one above the other, is the first reading. Anything else gives no score.
void RuleA3831(CDiffRun& run) {
    SettleByUpperPieceBays(run, true);
}

// Whether the middle of a top piece apart from the bottom one is ink, and its proportions, and how far the top strip
// sinks below its chord. A low, wide top piece with ink in its middle is the first reading; an image under ten
// pixels high gives no score.
void RuleA3832(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const auto topPiece = ContourOf(top);
        const bool isInkInMiddle = run.IsBlackAt(topPiece.OuterRect().Center());
        if (isInkInMiddle && ContourHeight(topPiece) < 512_fx * ContourWidth(topPiece))
            return run.FirstWins();
        run.PushFlag(isInkInMiddle);
        run.PushRatio(ContourHeight(topPiece), ContourWidth(topPiece));
    }
    const CImageRect topStrip = TopStrip(run, 153_fx);
    const auto stripTop = Between(run.Extreme(topStrip, -120), run.Extreme(topStrip, -60));
    if (stripTop && stripTop.MaxConcavityDepth(90) < run.PenWidth())
        run.PushRatio(stripTop.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bays in the upper left, how deep and long the stretch from the bay up to the top is, and for a single piece
// with one hole, how close the upper left comes to the right side.
void RuleA3833(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const auto upperLeft = Between(run.Extreme(170), run.Extreme(-100));
    if (upperLeft) {
        run.PushCount(upperLeft.ConcavityCount(7, 1_px, Bend::Left));
        run.PushFlag(upperLeft.ConcavityDepth(15, Bend::Left) < 921_fx * run.PenWidth());
        const auto bayBottom = upperLeft.ConcavityPixel(15, Bend::Left);
        const auto bayToTop = bayBottom ? Between(bayBottom, run.Extreme(-100)) : CSingleContourPart();
        if (bayToTop) {
            run.PushRatio(bayToTop.ConcavityDepth(145, Bend::Right), run.PenWidth());
            run.PushRatio(Pixels(bayToTop.Length()), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }
    const auto rightSide = Between(run.Extreme(-35), run.Extreme(35));
    if (rightSide && upperLeft && run.CountContours(1_px) == 1 && ContourOf(run.Extreme(90)).HoleCount(1_px) == 1)
        run.PushRatio(upperLeft.DistanceTo(rightSide).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
}

// The lower right corner; whether the upper left, upper right and bottom lie on three pieces; the lean of the upper
// right and upper left of a tall bottom piece; and how far apart the bays from above and below of an upper piece lie.
void RuleA3834(CDiffRun& run) {
    PushLowerRightCorner(run);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto bottom = run.Extreme(90);
    run.PushFlag(!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) &&
                 !upperRight.SameContour(bottom) && run.CountContours(1_px) == 3);
    if (upperLeft.SameContour(bottom) || upperRight.SameContour(bottom)) {
        run.PushUndefined(4);
    } else if (const auto lowerPiece = ContourOf(bottom); ContourHeight(lowerPiece) > 512_fx * run.Height()) {
        const CImageRect box = lowerPiece.BoundingRect();
        const auto topRight = lowerPiece.ExtremePixelInRect(-80, box.RightHalf());
        const auto rightTop = lowerPiece.ExtremePixelInRect(-10, box.TopHalf());
        const auto topLeft = lowerPiece.ExtremePixelInRect(-100, box.LeftHalf());
        const auto leftTop = lowerPiece.ExtremePixelInRect(-170, box.TopHalf());
        const CFixedNumber width = run.Width() - 1_px;
        run.PushRatio(DeltaY(rightTop, topRight), width);
        run.PushRatio(DeltaX(rightTop, topRight), width);
        run.PushRatio(DeltaY(leftTop, topLeft), width);
        run.PushRatio(DeltaX(topLeft, leftTop), width);
    } else {
        run.PushUndefined(4);
    }
    PushBayGapOfUpperPiece(run, upperLeft, upperRight, bottom);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {3825, RuleA3825, 9},  {3826, RuleA3826, 8},  {3827, WeightsThenDistances}, {3828, WeightsThenDistances},
    {3829, RuleA3829, 9},  {3830, RuleA3830, 16}, {3831, RuleA3831, 0},         {3832, RuleA3832, 7},
    {3833, RuleA3833, 15}, {3834, RuleA3834, 12},
};

extern constexpr CDiffTable RulesA3825To3834 = Rows;

}  // namespace Draveth::Rules
