#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA803, RuleA804, RuleA805, RuleA817, RuleA820;

// The raster classifier's weights first; then how close the upper right and the lower left pieces come to corners of
// the top and of the image, how the top swells, and the level of a tip under the top's right, all in pens.
void RuleB219(CDiffRun& run) {
    run.PushPair({FirstRasterWeight, SecondRasterWeight, RasterDistance, OmnifontDistance, OmnifontPairScore});
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(run.TopHalf(), 5);
    CImageRect top;
    top.SetToPoint(rect.PointAtFraction(0_fx, 0_fx));
    top.Unite(CImageRect::FromPoint(CPlace(upperRight)));
    const CImagePoint topEnd = top.PointAtFraction(1024_fx, 0_fx);
    run.PushRatio(run.ContourAt(-50).DistanceToPoint(topEnd), pen);
    const CImagePoint lowerLeftCorner = rect.PointAtFraction(0_fx, 1024_fx);
    run.PushRatio(run.ContourAt(135).DistanceToPoint(lowerLeftCorner), pen);
    const CImageRect upper = run.TopHalf();
    run.PushNumber(BulgeRatio(Between(run.Extreme(upper, -165), run.Extreme(upper, -15)), pen));
    const auto underTop = run.HitFromTop(512_fx);
    const auto rightSide = run.Hit(rect.RightSide().PointAt(512_fx), -150);
    const auto stroke = Between(underTop, rightSide);
    if (stroke && stroke.ConcavityPixel(0, Bend::Right)) {
        const auto tip = stroke.ConcavityPixel(0, Bend::Right);
        run.PushRatio(run.FromInkTop(tip), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// The number of holes of the top piece.
void RuleB220(CDiffRun& run) {
    run.PushCount(run.ContourAt(-90).HoleCount(3_px));
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {214, RuleA803, 5},
    {215, RuleA804, 6},
    {216, RuleA805, 6},
    {217, RuleA820, 5},
    {218, {OmnifontDistance, RasterDistance, OmnifontPairScore}},
    {219, RuleB219, 9},
    {220, RuleB220, 8},
    {221, RuleA817, 6},
    {222, RuleA820, 5},  // the same as the rule of slot 217
};

extern constexpr CDiffTable RulesB0214To0222 = Rows;

}  // namespace Draveth::Rules
