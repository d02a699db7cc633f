#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// A bay in the right side, and how far its top lies above the base line.
void PushRightBayAndLift(CDiffRun& run) {
    const auto top = run.Extreme(-45);
    run.PushNumber(BayRatio(Between(top, run.Extreme(45)), 180, run.Width() - 1_px));
    run.PushRatio(run.AboveBase(top), run.LetterHeight());
}

/// Whether the character lies flat: wider than several times its height, with shallow bays in its outline.
bool IsFlat(const CDiffRun& run, const CContourPixel& left, const CContourPixel& right) {
    const auto outline = Between(left.Next(1), left);
    if (!outline || !left.SameContour(right))
        return false;
    const CImageRect rect = run.ImageRect();
    const auto bays = [&] { return outline.ConcavityDepth(90, Bend::Left) + outline.ConcavityDepth(-90, Bend::Left); };
    if (!run.IsBold())
        return rect.Width() > 5 * rect.Height() && bays() <= 2_px;
    return run.Width() > 4608_fx * run.Height() && bays() <= 4_px;
}

/// The bays under the top and over the base: their depths, openings, and how far apart they lie. Two bays apart and
/// facing each other across the middle are the second reading. Without both, a character whose ends lie no farther
/// right at the top than at the bottom, on either side, is the first. True when the rule has decided.
bool PushFacingBays(CDiffRun& run, const CContourPixel& lowerLeft, const CContourPixel& lowerRight,
                    const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    const CFixedNumber height = run.Height() - 1_px;
    const CFixedNumber width = run.Width() - 1_px;
    const auto base = Between(lowerRight, lowerLeft);
    const auto top = Between(upperLeft, upperRight);
    if (!base || !top) {
        run.PushUndefined(6);
        return false;
    }
    const CFixedNumber baseOpening = Pixels(base.ConcavityOpening(-90, Bend::Left));
    const CFixedNumber topOpening = Pixels(top.ConcavityOpening(90, Bend::Left));
    run.PushRatio(base.ConcavityDepth(-90, Bend::Left) + top.ConcavityDepth(90, Bend::Left), height);
    run.PushRatio(baseOpening, width);
    run.PushRatio(topOpening, width);

    const auto baseBay = base.ConcavityPixel(-90, Bend::Left);
    const auto topBay = top.ConcavityPixel(90, Bend::Left);
    const bool hasBoth = baseBay && topBay;
    if (hasBoth) {
        if (DeltaX(topBay, baseBay) > 1_px && DeltaY(topBay, baseBay) >= 1_px && baseOpening > 1_px &&
            topOpening > 1_px && DeltaX(base.BoundingRect().Center(), baseBay) > 0_fx &&
            DeltaX(topBay, top.BoundingRect().Center()) > 0_fx) {
            run.SecondWins();
            return true;
        }
        run.PushRatio(DeltaX(topBay, baseBay), width);
        run.PushFlag(Min(baseOpening, topOpening) == 1_px && Max(baseOpening, topOpening) >= 4_px &&
                     base.ChordDeviationPos() <= 1_px && top.ChordDeviationPos() <= 1_px);
        run.PushRatio(Abs(baseOpening - topOpening), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }

    const bool leansRight = DeltaX(run.Extreme(run.RightHalf(), -70), run.Extreme(run.RightHalf(), 70)) <= 0_fx &&
                            DeltaX(run.Extreme(run.LeftHalf(), -110), run.Extreme(run.LeftHalf(), 110)) <= 0_fx;
    if (leansRight && !hasBoth) {
        run.FirstWins();
        return true;
    }
    return false;
}

}  // namespace

// The height against the line's letters, and the place on the line.
void RuleA714(CDiffRun& run) {
    run.PushRatio(run.Height() - 1_px, run.LetterHeight());
    run.PushNumber(run.MiddleAboveBase());
    run.PushPair(DistancesThenWeights);
}

// The number of pieces, and the height above the base line.
void RuleA716(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushRatio(run.Ascent(), run.LetterHeight() + 1_px);
    run.PushPair(DistancesThenWeights);
}

// A bay in the right side, and the level of its top.
void RuleA717(CDiffRun& run) {
    PushRightBayAndLift(run);
    run.PushPair(Weights);
}

// The place on the line.
void RuleA718(CDiffRun& run) {
    run.PushNumber(run.MiddleAboveBase());
    run.PushPair(Weights);
}

// A bay in the right side, and the level of its top.
void RuleA719(CDiffRun& run) {
    PushRightBayAndLift(run);
    run.PushPair(WeightsThenDistances);
}

// The place on the line, and in a single piece deep dents in the outline from the upper left round by the right to
// the lower left.
void RuleA720(CDiffRun& run) {
    run.PushNumber(run.MiddleAboveBase());
    if (run.CountContours(2_px) == 1) {
        const auto rim = Between(run.Extreme(run.TopHalf(), -170), run.Extreme(run.BottomHalf(), 120));
        run.PushNumber(DentRatio(rim, run.Width() - 1_px, 819_fx));
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Two tall pieces side by side are the second reading. In one piece: the bays in the top and in the lower left, and
// the width of the top; a tall character without holes or bays is the first reading.
void RuleA721(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    const auto topRight = run.Extreme(-45);
    const CFixedNumber height = run.Height() - 1_px;
    if (!topLeft.SameContour(topRight)) {
        if (run.IsTaller(ContourOf(topLeft), 716_fx) && run.IsTaller(ContourOf(topRight), 716_fx))
            return run.SecondWins();
        run.PushUndefined(2);
    } else {
        const auto top = Between(topLeft, topRight);
        const auto lowerLeft = run.Outline(60, 135);
        if (top && lowerLeft) {
            const CFixedNumber topBay = top.MaxConcavityDepth(90);
            const CFixedNumber lowerBay = lowerLeft.MaxConcavityDepth(-90);
            run.PushRatio(topBay + lowerBay, height);
            if (!ContourOf(topLeft).HasHoles() && topBay == 0_fx && lowerBay == 0_fx &&
                run.Height() > 1228_fx * run.Width())
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
        run.PushNumber(top ? (BoxWidth(top) + 1_px) / height : Unmeasured);
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the left side sags and the upper right swells, and how far right the lower left corner lies. Both clearly,
// with that corner at the left, are the first reading.
void RuleA722(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, ContourDistance, OmnifontDistance, FirstOmnifontWeight, SecondOmnifontWeight,
                  FirstContourWeight, SecondContourWeight});
    const auto leftSide = run.Outline(150, -150);
    const auto upperRight = run.Outline(-45, 50);
    if (!leftSide || !upperRight)
        return run.PushUndefined(3);
    run.PushFlag(leftSide.ChordDeviationPos() > 307_fx);
    run.PushFlag(upperRight.ChordDeviationNeg() > 307_fx);
    const auto corner = run.Extreme(130);
    run.PushRatio(FromLeft(run.ImageRect(), corner), run.Width());
    if (leftSide.ChordDeviationPos() > 512_fx && upperRight.ChordDeviationNeg() > 512_fx &&
        run.FromInkLeft(corner) < 307_fx * run.Width())
        return run.FirstWins();
}

// The proportions and how far the bottom lies above the base line. A character on the line that is not flat is the
// second reading.
void RuleA723(CDiffRun& run) {
    run.PushRatio(run.Width() - 1_px, run.Height() - 1_px);
    const CFixedNumber lift = run.AboveBase(run.Extreme(90));
    if (lift <= 1_px && run.Height() > 512_fx * run.Width())
        return run.SecondWins();
    run.PushRatio(lift, run.LetterHeight());
    run.PushPair(Weights);
}

// The proportions, and a bay in the right side.
void RuleA724(CDiffRun& run) {
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    run.PushNumber(ConcavityRatio(run.Outline(-45, 45), 180, run.Width() - 1_px));
    run.PushPair(Weights);
}

// Two flat pieces of like width, or a deep bay in either side, are the second reading. Otherwise the bays of both
// sides, the number of pieces and the level of the lower right corner.
void RuleA725(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    if (!upperRight.SameContour(lowerRight)) {
        const auto upper = ContourOf(upperRight);
        const auto lower = ContourOf(lowerRight);
        if (ContourWidth(upper) > 819_fx * ContourWidth(lower) && ContourWidth(lower) > 819_fx * ContourWidth(upper) &&
            ContourHeight(upper) < 512_fx * ContourWidth(upper))
            return run.SecondWins();
        run.PushUndefined();
    } else if (const auto rightSide = Between(upperRight, lowerRight), leftSide = run.Outline(120, -120);
               rightSide && leftSide) {
        const CFixedNumber rightBay = rightSide.MaxConcavityDepth(180);
        const CFixedNumber leftBay = leftSide.MaxConcavityDepth(0);
        if (rightBay > 256_fx * run.Width() || leftBay > 256_fx * run.Width())
            return run.SecondWins();
        run.PushRatio(rightBay + leftBay, run.Width());
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(3_px));
    run.PushRatio(-run.AboveBase(lowerRight), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Tells a flat character from a round one: the height of the left side, the bays under the top and over the base,
// the sag of the top and the base, the size of the piece against the pen, its dents and the level of the top left.
// Flat and plain shapes are the first reading, two facing bays the second.
void RuleA726(CDiffRun& run) {
    const CFixedNumber height = run.Height() - 1_px;
    const CFixedNumber width = run.Width() - 1_px;
    const auto lowerLeft = run.Extreme(175);
    const auto lowerRight = run.Extreme(5);
    const auto upperLeft = run.Extreme(-175);
    run.PushRatio(DeltaY(lowerLeft, lowerRight), height);
    if (PushFacingBays(run, lowerLeft, lowerRight, upperLeft, run.Extreme(-5)))
        return;

    const int ratio = run.PenWidth() <= 1536_fx ? 8 : (run.IsBold() ? 6 : 7);
    if (width > ratio * height || IsFlat(run, lowerLeft, lowerRight))
        return run.FirstWins();
    const auto top = Between(run.Extreme(run.LeftHalf(), -50), run.Extreme(run.RightHalf(), -60));
    const auto base = Between(run.Extreme(run.RightHalf(), 130), run.Extreme(run.LeftHalf(), 120));
    if ((top && top.ChordDeviationPos() == 0_fx) || (base && base.ChordDeviationPos() == 0_fx))
        return run.FirstWins();
    if (top && base)
        run.PushRatio(DeltaX(top.ExtremePixel(100), base.ExtremePixel(-80)), width);
    else
        run.PushUndefined();

    if (lowerLeft.SameContour(lowerRight)) {
        const auto piece = ContourOf(lowerLeft);
        run.PushRatio(run.PenWidth(), ContourHeight(piece));
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
        run.PushRatio(piece.HullDeviation(1228_fx), run.PenWidth());
    } else {
        run.PushRatio(height, width);
        run.PushRatio(run.PenWidth(), height);
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(upperLeft, run.Extreme(run.LeftHalf(), -100)), height);
    run.PushPair(DistancesThenWeights);
}

// The proportions, and a bay in the top.
void RuleA727(CDiffRun& run) {
    run.PushPair({OmnifontDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight});
    run.PushRatio(run.Width(), run.Height());
    run.PushNumber(BayRatio(run.Outline(-50, 50), 180, run.Width()));
}

// The proportions.
void RuleA728(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.Height(), run.Width());
}

// The proportions. In normal type a flat character is the first reading, a tall one the second.
void RuleA729(CDiffRun& run) {
    if (run.IsNormal()) {
        const CFixedNumber height = run.Height() - 1_px;
        const CFixedNumber width = run.Width() - 1_px;
        if (height < 512_fx * width)
            return run.FirstWins();
        if (height > 768_fx * width)
            return run.SecondWins();
    }
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(WeightsThenDistances);
}

// The proportions, and a single bay in the top left: its depth, and whether a tip under it lies in the left half.
void RuleA730(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.Width(), run.Height());
    const auto top = run.Outline(-100, -50);
    if (!top || top.ConcavityCount(90, 1_px, Bend::Left) != 1)
        return run.PushUndefined(2);
    run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    if (const auto tip = top.ConcavityPixel(-90, Bend::Right))
        run.PushFlag(FromLeft(run.ImageRect(), tip) < 512_fx * run.Width());
    else
        run.PushUndefined();
}

// The sag of the right side, the place on the line, and in a short character how far from the middle a single tip
// on the left lies.
void RuleA731(CDiffRun& run) {
    run.PushNumber(SagRatio(run.Outline(-35, 35), run.Width()));
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushNumber(run.MiddleAboveBase());
    run.PushPair(WithoutRaster(Distances) +
                 CPairBlock{OmnifontPairScore, OmnifontWeight, SecondRasterWeight, ContourWeight});
    const auto leftSide = run.Outline(70, -70);
    const bool hasOneTip = leftSide && leftSide.ConcavityCount(180, 1_px, Bend::Right) == 1;
    const auto tip = hasOneTip ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
    if (tip && run.Height() < 3788_fx * run.PenWidth())
        run.PushRatio(Abs(DeltaY(tip, run.Center()) + 1_px), run.PenWidth());
    else
        run.PushUndefined();
}

// The sag of the left side.
void RuleA732(CDiffRun& run) {
    run.PushNumber(SagRatio(run.Outline(135, -135), run.Width()));
    run.PushPair(DistancesThenWeights);
}

// The proportions of a character more than three of the line's strokes wide.
void RuleA733(CDiffRun& run) {
    if (run.Width() / run.LineScale() > 3_px)
        run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// A bay in the right side and how far from the middle a tip in it lies, and the line's letters against the height.
void RuleA734(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(run.RightHalf(), -80), run.Extreme(run.RightHalf(), 80))) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width() - 1_px);
        const auto tip = rightSide.ConcavityPixel(0, Bend::Right);
        run.PushNumber(tip && run.Height() > 5_px ? run.FromMiddleRow(tip) / run.Height() : Unmeasured);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.LetterHeight(), run.Height() - 1_px);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {714, RuleA714, 9},  // also module B's rule of slot 152
    {715, Weights},      {716, RuleA716, 9},  {717, RuleA717, 6},  {718, RuleA718, 5}, {719, RuleA719, 9},
    {720, RuleA720, 6},  {721, RuleA721, 9},  {722, RuleA722, 10}, {723, RuleA723, 6}, {724, RuleA724, 6},
    {725, RuleA725, 10}, {726, RuleA726, 19}, {727, RuleA727, 7},  {728, RuleA728, 8}, {729, RuleA729, 8},
    {730, RuleA730, 10}, {731, RuleA731, 10}, {732, RuleA732, 8},  {733, RuleA733, 5}, {734, RuleA734, 7},
};

extern constexpr CDiffTable RulesA0714To0734 = Rows;

}  // namespace Draveth::Rules
