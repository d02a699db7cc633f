#include "geometry/Angle.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperLeftAndNotches.h"

namespace Draveth::Rules {

DiffRule RuleA1451, RuleA1458, RuleA1459, RuleA1464, RuleA1465, RuleA1470, RuleA1471, RuleA1474, RuleA1483;

// The bays of the left half's side, from the right, and of the right side below the upper right, from the left, in
// widths.
void RuleB562(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.TopHalf(), -80);
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    const auto rightSide = Between(upperRight, lowRight);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How many outer contours are longer than 2 pixels.
void RuleB564(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushPair(WithoutContour(Distances) + OmnifontPairScore);
}

// How the tops of the bowl between the lower extremes of the halves lie against each other and how deep the bowl is,
// in heights, and how high a ray up from the bottom right of the middle meets the ink.
void RuleB566(CDiffRun& run) {
    const auto leftLow = run.Extreme(run.LeftHalf(), 110);
    const auto rightLow = run.Extreme(run.RightHalf(), 70);
    const auto bowl = Between(rightLow, leftLow);
    if (bowl) {
        const auto leftTop = bowl.ExtremePixelInRect(-120, run.LeftHalf());
        const auto rightTop = bowl.ExtremePixelInRect(-45, run.RightHalf());
        run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
        run.PushRatio(bowl.ConcavityDepth(90, Bend::Right), run.Height());
    } else {
        run.PushUndefined(2);
    }
    const auto bottomHit = run.HitFromBottom(716_fx);
    if (bottomHit)
        run.PushRatio(FromBottom(run.ImageRect(), bottomHit), run.Height());
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
}

// The notch from below in the bottom between the lower extremes of the halves, where it is taller than the pen, and
// the notch from above in the top between their upper extremes, with where its lowest pixel lies against the middle,
// in widths less a pixel.
void RuleB569(CDiffRun& run) {
    PushBottomAndTopNotches(run);
    run.PushPair(Weights);
}

// The bowl between the lower extremes of the halves where something rises in it, where the lowest point of the top
// lies between its ends and how deep it sinks on its right, how high a ray from the bottom middle to the top left
// corner meets the ink, the width in pens, and whether the lowest piece holds a hole below the top three tenths.
void RuleB572(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto leftLow = run.Extreme(run.LeftHalf(), 110);
    const auto rightLow = run.Extreme(run.RightHalf(), 70);
    const auto bowl = Between(rightLow, leftLow);
    if (bowl && bowl.ConcavityDepth(-90, Bend::Left) > 0_fx) {
        const CFixedNumber bowlHeight = BoxHeight(bowl) + 1_px;
        run.PushRatio(bowl.ConcavityDepth(90, Bend::Right), bowlHeight);
        run.PushRatio(bowl.ConcavityDepth(75, Bend::Right), bowlHeight);
        run.PushCount(bowl.ConcavityCount(-90, 1_px, Bend::Left));
    } else {
        run.PushUndefined(3);
    }

    const auto leftTop = run.Extreme(run.LeftHalf(), -60);
    const auto rightTop = run.Extreme(run.RightHalf(), -120);
    const auto top = Between(leftTop, rightTop);
    if (top) {
        const auto lowest = top.ExtremePixel(95);
        const CPlace lowestPlace = lowest;
        const CPlace rightTopPlace = rightTop;
        if (rightTopPlace.X() != lowestPlace.X())
            run.PushRatio(DeltaX(lowest, leftTop), DeltaX(rightTop, lowest));
        else
            run.PushRatio(DeltaX(lowest, leftTop), pen);
        if (lowestPlace != rightTopPlace) {
            const auto rightOfLowest = Between(lowest, rightTop);
            const CFixedNumber length = Pixels(rightOfLowest.Length());
            const int across = NormalizeAngle(Direction(lowest, rightTop) + 90);
            run.PushRatio(rightOfLowest.ConcavityDepth(across, Bend::Left), length);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    const CImageSegment toUpperLeft = Segment(rect.PointAtFraction(512_fx, 1024_fx), rect.PointAtFraction(0_fx, 0_fx));
    const auto slantHit = run.Hit(CImageLine::FromSegment(toUpperLeft));
    if (slantHit) {
        const CFixedNumber least = 512_fx * pen;
        if (FromBottom(rect, slantHit) > least)
            run.PushRatio(FromTop(rect, slantHit), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    run.PushRatio(run.Width(), pen);

    const CImagePoint lowerPartLeft = rect.PointAtFraction(0_fx, 307_fx);
    const CImagePoint lowerRightCorner = rect.PointAtFraction(1024_fx, 1024_fx);
    const CConnectedContour lowestPiece = ContourOf(run.Extreme(90));
    run.PushFlag(
        static_cast<bool>(lowestPiece.LargestChildContourInRect(RectBetween(lowerPartLeft, lowerRightCorner))));
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {561, RuleA1451, 6},
    {562, RuleB562, 9},
    {564, RuleB564, 4},
    {565, {RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore}},
    {566, RuleB566, 10},
    {567, RuleA1458, 6},
    {568, RuleA1459, 7},
    {569, RuleB569, 7},
    {570, RuleA1464, CFeatureCount(6).But(Font::Italic, 9)},
    {571, RuleA1465, 8},
    {572, RuleB572, 15},
    {573, {OmnifontPairScore, OmnifontWeight, RasterWeight}},
    {574, RuleA1470, CFeatureCount(5).But(Font::Italic, 8).But(Font::Bold, 8)},
    {575, RuleA1471, 7},
    {576, {OmnifontPairScore, OmnifontWeight, RasterWeight}},
    {577, RuleA1474, 6},
    {578, RuleA1483, 9},
};

extern constexpr CDiffTable RulesB0561To0578 = Rows;

}  // namespace Draveth::Rules
