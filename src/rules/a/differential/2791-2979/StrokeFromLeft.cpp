#include "StrokeFromLeft.h"

namespace Draveth::Rules {

CStrokeFromLeft PushStrokeFromLeft(CDiffRun& run, CFixedNumber fraction) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -60);
    const CImageLine fromLeft = run.RayFromLeft(fraction);
    const auto entry = run.Hit(fromLeft);
    if (!entry || !upperLeft.SameContour(entry))
        return {};
    const auto exit = run.Exit(fromLeft);
    run.PushRatio(DeltaX(upperLeft, exit), run.PenWidth());
    const CImagePoint middle = Segment(entry, exit).PointAt(512_fx);
    const auto fromBottom = run.Hit(CImagePoint::Make(middle.X(), run.ImageRect().bottom), -90);
    return {.meetsStroke = true, .below = Between(fromBottom, entry)};
}

}  // namespace Draveth::Rules
