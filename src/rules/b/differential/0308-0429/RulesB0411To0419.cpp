#include "rules/kit/DiffRun.h"
#include "rules/shared/LowerCorners.h"

namespace Draveth::Rules {

DiffRule RuleA1157, RuleA1158, RuleA1160, RuleA1164, RuleA1170, RuleA1172;

// How far a ray from the right a tenth of the way down meets the ink from the right.
void RuleB413(CDiffRun& run) {
    run.PushPair(RasterFirstThenWeights);
    const CImageRect rect = run.ImageRect();
    if (const auto hit = run.Hit(rect.RightSide().PointAt(102_fx), 175))
        run.PushRatio(FromRight(rect, hit), run.Width());
    else
        run.PushUndefined();
}

// How the left ends of the top and the bottom lie against the left side, and how far the left side swells; in italic
// and bold type the lower corner as well.
void RuleB415(CDiffRun& run) {
    const auto leftOfTop = run.Extreme(run.TopHalf(), -160);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 160);
    run.PushRatio(DeltaY(leftOfBottom, leftOfTop), run.Height());
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushRatio(leftSide.ChordDeviationNeg(), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(leftOfTop, upperLeft), run.Height());
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.Width());
    if (run.IsItalic() || run.IsBold()) {
        run.PushRatio(DeltaY(lowerLeft, leftOfBottom), run.Height());
        run.PushRatio(DeltaX(lowerLeft, leftOfBottom), run.Width());
    }
    run.PushPair(RasterFirstThenWeights);
}

// How the left ends of the top and the bottom and the right corners lie, the holes of a tall bottom piece, the notch
// and dents of the bottom, and in the plain type a bay in the right side; each reading's raster and contour weights.
void RuleB418(CDiffRun& run) {
    PushCornersAndBottom(run);
    run.PushPair(Distances + CPairBlock{OmnifontPairScore, OmnifontWeight, FirstRasterWeight, SecondRasterWeight,
                                        FirstContourWeight, SecondContourWeight});
}

// Slots 411, 412, 414, 416, 417 and 419 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {411, RuleA1157, CFeatureCount(16).But(Font::Italic, 17)},
    {412, RuleA1158, 10},
    {413, RuleB413, 8},
    {414, RuleA1160, CFeatureCount(5).But(Font::Italic, 0)},
    {415, RuleB415, CFeatureCount(11).But(Font::Italic, 13).But(Font::Bold, 13)},
    {416, RuleA1164, 10},
    {417, RuleA1170, 14},
    {418, RuleB418, CFeatureCount(15).But(Font::Normal, 16)},
    {419, RuleA1172, 6},
};

extern constexpr CDiffTable RulesB0411To0419 = Rows;

}  // namespace Draveth::Rules
