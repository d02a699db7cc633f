#include "PairByFont.h"
#include "rules/shared/HalfTopsDip.h"
#include "rules/shared/LowerLeftCorner.h"
#include "rules/shared/TopBulgeAndLowStroke.h"

namespace Draveth::Rules {

DiffRule RuleA2927, RuleA2932;

// The dent and reach of the short stretch round the lower left, and how the left top lies below the right one, in
// pens.
void RuleB1218(CDiffRun& run) {
    PushLowerLeftCorner(run);
    run.PushPair(Weights);
}

// How far the top bulges: of a large upper right piece apart from the upper left, or of the top between them; how far
// the upper left lies below the left half's top; and where a low stroke met from the left reaches below the middle,
// how much deeper its bay from the right is than that from the left; all in pens.
void RuleB1220(CDiffRun& run) {
    PushTopBulgeAndLowStroke(run, TopStretch::LeftToRight);
    run.PushPair(DistancesThenWeights);
}

// How far the right half's top lies below the top, and the deepest bay from below between the left and the right
// half's tops when it is shallow, in pens. Italics weigh the distances, other types the weights.
void RuleB1221(CDiffRun& run) {
    PushHalfTopsDip(run);
    PushPairByFont(run, run.IsItalic(), OmnifontPairScore + Distances);
}

// How the left half's top lies below the right half's and the upper left below it, and the dent and reach of the short
// stretch round the lower left, in pens.
void RuleB1223(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto rightTop = run.Extreme(run.RightHalf(), -85);
    const auto leftTop = run.Extreme(run.LeftHalf(), -95);
    const auto upperLeft = run.Extreme(-175);
    run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
    run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
    const auto after = lowerLeft.Next(8);
    const auto before = lowerLeft.Prev(1);
    const auto corner = Between(before, after);
    if (corner) {
        const auto leftmostHigh = corner.ExtremePixel(-175);
        run.PushRatio(corner.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        run.PushRatio(DeltaX(after, leftmostHigh), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1218, RuleB1218, 7}, {1219, RuleA2927, 6}, {1220, RuleB1220, 10},
    {1221, RuleB1221, 6}, {1222, RuleA2932, 7}, {1223, RuleB1223, 8},
};
extern constexpr CDiffTable RulesB1218To1223 = Rows;

}  // namespace Draveth::Rules
