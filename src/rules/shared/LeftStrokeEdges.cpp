#include "rules/shared/LeftStrokeEdges.h"

namespace Draveth::Rules {

namespace {

/// When both edges of the left stroke are free of bays, the height of its outer edge in pens; a short one is the first
/// reading. True when the rule has decided.
bool PushInnerEdge(CDiffRun& run, const CSingleContourPart& outer, const CSingleContourPart& inner) {
    if (!outer || !inner || inner.HullDeviation(Bend::Left) != 0_fx || outer.ConcavityDepth(0, Bend::Left) != 0_fx) {
        run.PushUndefined();
        return false;
    }
    const CFixedNumber height = DeltaY(outer.ExtremePixel(175), outer.ExtremePixel(-175));
    if (height + 1_px > run.PenWidth() + run.PenWidth()) {
        run.FirstWins();
        return true;
    }
    run.PushRatio(height, run.PenWidth());
    return false;
}

}  // namespace

bool PushLeftStrokeEdgesOrSettle(CDiffRun& run) {
    const CFixedNumber width = run.Width() - 1_px;
    const auto outer = Between(run.HitFromLeft(716_fx), run.HitFromLeft(307_fx));
    if (outer) {
        run.PushRatio(outer.HullDeviation(Bend::Right), width);
        run.PushRatio(outer.MaxConcavityDepth(180), width);
        const auto tip = outer.ConcavityPixel(180, Bend::Right);
        if (!tip) {
            run.PushUndefined();
            run.FirstWins();
            return false;
        }
        run.PushRatio(run.FromMiddleRow(tip), width);
    } else {
        run.PushUndefined(3);
    }

    const auto inner = Between(run.ExitFromLeft(307_fx), run.ExitFromLeft(716_fx));
    const auto bay = inner ? inner.ConcavityPixel(180, Bend::Left) : CContourPixel();
    run.PushNumber(bay ? run.FromMiddleRow(bay) / width : Unmeasured);
    if (PushInnerEdge(run, outer, inner))
        return false;
    run.PushPair(DistancesThenWeights);
    return true;
}

}  // namespace Draveth::Rules
