#include "rules/shared/TopBand.h"

namespace Draveth::Rules {

CImageRect TopBand(const CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber bandHeight = Max(102_fx * rect.RightSide().AbsDeltaYFixed(), 512_fx * run.PenWidth());
    return CImageRect::FromPoints(rect.TopLeft(), CImagePoint::Make(rect.right, rect.top + FixedRound(bandHeight)));
}

bool SettlesOnTopBand(CDiffRun& run, const CImageRect& band, const CContourPixel& topLeft) {
    if (run.BlackPixelCount(band) == 0) {
        run.NoScore();
        return true;
    }
    if (run.IsBold()) {
        const auto hole = ContourOf(topLeft).LargestChildContourInRect(run.TopHalf());
        if (hole && ContourHeight(hole) >= 3_px) {
            run.FirstWins();
            return true;
        }
    }
    return false;
}

void PushBandEndsAndLowStroke(CDiffRun& run, const CImageRect& band, const CContourPixel& lowStrokeEnd,
                              const CContourPixel& lowNextStroke, CFixedNumber dropUnit) {
    const auto bandLeft = run.Extreme(band, -170);
    const auto bandTopLeft = run.Extreme(band, -120);
    run.PushRatio(DeltaX(bandTopLeft, bandLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(bandLeft, bandTopLeft), run.Width() - 1_px);

    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(upperRight, topRight), run.Width() - 1_px);
    run.PushRatio(DeltaY(upperRight, topRight), dropUnit);

    const auto lowStroke = Between(lowStrokeEnd, lowNextStroke);
    if (lowStroke && lowStroke.ConcavityDepth(0, Bend::Right) > 1_px) {
        run.PushRatio(lowStroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(lowStroke.ConcavityDepth(180, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

}  // namespace Draveth::Rules
