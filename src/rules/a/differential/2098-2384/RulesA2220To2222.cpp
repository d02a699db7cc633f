#include "rules/kit/DiffRun.h"
#include "rules/shared/RightSideBays.h"

namespace Draveth::Rules {

// The pieces longer than two pixels.
void RuleA2221(CDiffRun& run) {
    const int pieces = run.CountContours(2_px);
    run.PushPair(WeightsThenDistancesWithoutContour);
    run.PushCount(pieces);
}

// The upper right corner against the top of the right side, the bays of the right side and where they lie, and in
// bold how far the top of the left side lies below the top and the base line above the bottom.
void RuleA2222(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto corner = run.Extreme(rect.TopHalf(), -10);
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    const auto rightSideUp = Between(lowerRight, upperRight);
    const auto rightSideDown = Between(upperRight, lowerRight);
    const CImagePoint centre = run.Center();
    run.PushRatio(DeltaY(corner, upperRight), pen);
    run.PushRatio(DeltaX(corner, upperRight), pen);
    if (rightSideUp) {
        const auto bay = rightSideUp.ConcavityPixel(-180, Bend::Right);
        if (bay) {
            const auto topLeft = run.Extreme(-175);
            if (DeltaY(bay, topLeft) < 215_fx * run.Height())
                run.PushRatio(DeltaY(centre, bay), run.Height());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    PushRightSideTipAndBays(run, rightSideDown);
    run.PushPair(Weights);
    if (run.IsBold()) {
        const auto topLeft = run.Extreme(-177);
        run.PushRatio(run.FromInkTop(topLeft), run.Height());
        run.PushRatio(Pixels(rect.bottom - 1 - run.BaseRow()), run.Height());
    }
}

constexpr CDiffSlot Rows[] = {
    {2220, WeightsThenDistances},  // the rule of several other slots
    {2221, RuleA2221, 6},
    {2222, RuleA2222, CFeatureCount(12).But(Font::Italic, 10).But(Font::Bold, 14)},
};
extern constexpr CDiffTable RulesA2220To2222 = Rows;

}  // namespace Draveth::Rules
