#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperRightHoleAndDents.h"

namespace Draveth::Rules {

DiffRule RuleA1090, RuleA1094, RuleA1100, RuleA1105, RuleA1106, RuleA1108;

// The holes of a tall piece at the upper right.
void RuleB366(CDiffRun& run) {
    run.PushHolesIfTall(run.ContourAt(-60), 716_fx, 3_px);
    run.PushPair(DistancesThenWeights);
}

// The dents of the right side, and the number of pieces taller or wider than a third of the height.
void RuleB369(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(-60), run.Extreme(60)))
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(run.Height() * 337_fx));
    run.PushPair(RasterFirstDistances + Weights);
}

// Outside bold type, whether the middle is ink, and when the right side has no deep bay, the size of the hole of the
// upper right piece and how far its middle lies from the middle; the dents of the right side.
void RuleB370(CDiffRun& run) {
    PushUpperRightHoleAndDents(run);
}

// Whether the classifiers agree, and the dents of a right side between two rays that reaches right of the middle;
// bold and printer type add the distances.
void RuleB373(CDiffRun& run) {
    run.PushAgreement();
    const auto upperRight = run.HitFromRight(307_fx);
    const auto lowerRight = run.HitFromRight(716_fx);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && DeltaX(rightSide.ExtremePixel(180), run.Center()) > 0_fx)
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (run.IsBold() || run.IsPrinter())
        run.PushPair(Distances);
}

// Whether the classifiers agree. Outside bold type, how far the ink's centre lies below the middle, the height of a
// shallow bottom and the dents of a lower left side with no deep bay; in bold type the dents of both sides against
// their heights.
void RuleB377(CDiffRun& run) {
    run.PushAgreement();
    if (!run.IsBold()) {
        const CPlace inkCentre = run.InkCentre(run.ImageRect());
        const CPlace middle = run.PointAt(512_fx, 512_fx);
        run.PushRatio(DeltaY(inkCentre, middle), run.PenWidth());
        const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
        const auto lowerRight = run.Extreme(run.RightHalf(), 60);
        const auto bottom = Between(lowerRight, lowerLeft);
        if (bottom && bottom.MaxConcavityDepth(-90) < run.Height() * 614_fx) {
            const CImageRect bottomBox = bottom.BoundingRect();
            run.PushRatio(Pixels(bottomBox.bottom - bottomBox.top), run.Height());
        } else {
            run.PushUndefined();
        }
        const auto lowerMiddleLeft = run.Extreme(run.BottomHalf(), -120);
        const auto leftSide = Between(lowerLeft, lowerMiddleLeft);
        if (leftSide && leftSide.MaxConcavityDepth(0) < run.Width() * 409_fx)
            run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    }
    if (run.IsBold()) {
        const auto upperLeft = run.Extreme(run.TopHalf(), 120);
        const auto lowerRight = run.Extreme(run.BottomHalf(), 0);
        if (const auto fromUpperLeft = Between(upperLeft, lowerRight)) {
            const CImageRect box = fromUpperLeft.BoundingRect();
            run.PushRatio(fromUpperLeft.HullDeviation(Bend::Right), Pixels(box.bottom - box.top) + 1_px);
        } else {
            run.PushUndefined();
        }
        const auto upperRight = run.Extreme(run.TopHalf(), 60);
        const auto lowerLeft = run.Extreme(run.BottomHalf(), 180);
        if (const auto fromLowerLeft = Between(lowerLeft, upperRight)) {
            const CImageRect box = fromLowerLeft.BoundingRect();
            run.PushRatio(fromLowerLeft.HullDeviation(Bend::Right), Pixels(box.bottom - box.top) + 1_px);
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(WeightsThenDistances);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {361, DistancesThenWeightsWithoutContour},
    {362, OmnifontPairScore},
    {363, {OmnifontPairScore, OmnifontWeight, RasterWeight}},
    {364, RuleA1090, 9},
    {365, DistancesThenWeights},  // the block of module A's slot 496
    {366, RuleB366, 8},
    {367, {OmnifontPairScore, RasterDistance, OmnifontDistance}},
    {368, RuleA1094, 6},
    {369, RuleB369, 9},
    {370, RuleB370, CFeatureCount(8).But(Font::Bold, 5).But(Font::Italic, 11)},
    {371, RuleA1100, 6},
    {372, {OmnifontDistance, RasterDistance, OmnifontPairScore}},
    {373, RuleB373, CFeatureCount(6).But(Font::Bold, 9).But(Font::Printer, 9)},
    {374, RuleA1105, 9},
    {375, RuleA1106, 6},
    {376, RuleA1108, 9},
    {377, RuleB377, CFeatureCount(11).But(Font::Bold, 10)},
};

extern constexpr CDiffTable RulesB0361To0377 = Rows;

}  // namespace Draveth::Rules
