#include "rules/a/differential/4029-4045/Joins.h"

namespace Draveth::Rules {

CFixedNumber GapWidth(const CContourPixel& right, const CContourPixel& left) {
    return Min(Distance(right.Prev(1), left.Next(1)), Distance(right, left), Distance(right.Next(1), left.Prev(1)));
}

CContourPixel Down(const CRuleRun& run, int x) {
    return run.Hit(CImagePoint::Make(x, run.ImageRect().top), 90);
}

bool FindArchOverJoin(const CRuleRun& run, const CContourPixel& topRight, const CContourPixel& topLeft,
                      CArchOverJoin& found) {
    found.aboveJoin = run.Exit(topLeft, -90);
    found.downToJoin = Down(run, topRight.X());
    found.arch = Between(found.aboveJoin, found.downToJoin);
    if (!found.arch)
        return false;
    // Where the arch's top is the end of the ray down, the meeting lies under the middle of the join's top.
    if (found.arch.ExtremePixel(-87).Point() == found.downToJoin.Point()) {
        found.archJoin = Down(run, Segment(topRight, topLeft).Midpoint().X());
        if (!found.archJoin)
            found.archJoin = found.arch.ExtremePixel(-87);
    } else {
        found.archJoin = found.arch.ExtremePixel(-87);
    }
    if (!Between(found.aboveJoin, found.arch.ExtremePixel(65)))
        return false;
    found.archRight = Between(found.archJoin, found.downToJoin);
    if (!found.archRight)
        return false;
    found.archLeft = Between(found.aboveJoin, found.archJoin);
    return static_cast<bool>(found.archLeft);
}

}  // namespace Draveth::Rules
