#include "rules/shared/TopBay.h"

namespace Draveth::Rules {

void PushTopBayOpeningAndDepth(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto top = Between(leftTop, rightTop);
    if (top) {
        if (top.ConcavityPixel(90, Bend::Left))
            run.PushRatio(Pixels(top.ConcavityOpening(90, Bend::Left)), pen);
        else
            run.PushUndefined();
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), pen);
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace Draveth::Rules
