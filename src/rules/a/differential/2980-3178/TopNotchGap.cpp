#include "rules/a/differential/2980-3178/TopNotchGap.h"

namespace Draveth::Rules {

void PushTopNotchGap(CDiffRun& run, const CSingleContourPart& pieceTop) {
    const auto rightEdge = run.Extreme(run.Rows(0_fx, 716_fx), 70);
    const auto upperRight = Between(run.Extreme(-70), rightEdge);
    if (pieceTop && BoxWidth(pieceTop) > run.Width() * 665_fx && upperRight) {
        if (const auto gap =
                Between(pieceTop.ConcavityPixel(10, Bend::Left), upperRight.ConcavityPixel(-170, Bend::Left)))
            run.PushRatio(BoxWidth(gap), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

}  // namespace Draveth::Rules
