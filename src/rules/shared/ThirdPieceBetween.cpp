#include "rules/shared/ThirdPieceBetween.h"

namespace Draveth::Rules {

void PushThirdPieceBetween(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight) {
    if (run.CountContours(3_px) < 3)
        return run.PushUndefined(2);
    const auto middleHit = run.HitFromTop(512_fx);
    if (!middleHit || middleHit.SameContour(upperLeft) || middleHit.SameContour(upperRight))
        return run.PushUndefined(2);

    const CConnectedContour middlePiece = ContourOf(middleHit);
    const CImageSegment diameter = middlePiece.ContourDiameter();
    if (diameter.LengthFixed() > 0_fx)
        run.PushCount(diameter.Direction());
    else
        run.PushUndefined();

    const CImagePoint centre = middlePiece.OuterRect().Center();
    if (!run.IsBlackAt(centre))
        return run.PushUndefined();
    CFixedNumber strokes[4];
    constexpr int directions[4] = {0, 180, -45, 135};
    bool allFound = true;
    for (int i = 0; i < 4; ++i) {
        const auto out = run.Exit(centre, directions[i]);
        const auto in = run.Hit(centre, directions[i]);
        // Never true for the exit: the centre is ink, and the frame keeps paper round the ink.
        if (!out || !in)
            allFound = false;
        else
            strokes[i] = Distance(out, in);
    }
    if (!allFound)
        return run.PushUndefined();
    run.PushRatio(strokes[0] + strokes[1] + 1_px, strokes[2] + strokes[3] + 1_px);
}

}  // namespace Draveth::Rules
