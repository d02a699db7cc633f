#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The proportions of the image, and the strokes that a ray from the left crosses at two fifths of the height.
void RuleB864(CDiffRun& run) {
    run.PushRatio(run.Width() - 1_px, run.Height() - 1_px);
    run.PushCount(run.RayCrossings({run.ImageRect().LeftSide().PointAt(409_fx), 0}));
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {864, RuleB864, 6},
    {865, RuleB864, 6},
};
extern constexpr CDiffTable RulesB0864To0865 = Rows;

}  // namespace Draveth::Rules
