#include "rules/a/differential/3179-3430/MarksOverHalves.h"

namespace Draveth::Rules {

void PushMarksOverHalves(CDiffRun& run, const CMarksOverHalves& shape) {
    const auto leftTop = run.Extreme(run.LeftHalf(), shape.leftDirection);
    const auto rightTop = run.Extreme(run.RightHalf(), shape.rightDirection);
    run.PushRatio(DeltaX(rightTop, leftTop), run.Width() - shape.widthTrim);

    const auto bottom = run.Extreme(90);
    const auto between = Between(leftTop, rightTop);
    if (between) {
        if (between.MaxConcavityDepth(90) >= run.PenWidth() * 256_fx && Pixels(between.MaxConcavityOpening(90)) >= 2_px)
            return run.SecondWins();
        run.PushRatio(between.MaxConcavityDepth(90), run.PenWidth());
    } else {
        run.PushUndefined();
    }

    if (AreTwinMarks(leftTop, rightTop, bottom, run.Height()))
        return run.SecondWins();

    if (leftTop.SameContour(rightTop) && !leftTop.SameContour(bottom)) {
        const CConnectedContour upperPiece = ContourOf(leftTop);
        const auto lowerLeft = upperPiece.ExtremePixel(135);
        const auto lowerRight = upperPiece.ExtremePixel(45);
        run.PushRatio(DeltaX(rightTop, leftTop) + 1_px, DeltaX(lowerRight, lowerLeft) + 1_px);
        const auto underside = Between(lowerRight, lowerLeft);
        const auto upperLeft = upperPiece.ExtremePixel(-135);
        const auto upperRight = upperPiece.ExtremePixel(-45);
        const auto upperSide = Between(upperLeft, upperRight);
        if (underside && upperSide) {
            if (underside.ConcavityDepth(-90, Bend::Left) > run.PenWidth())
                return run.FirstWins();
            run.PushRatio(underside.ConcavityDepth(-90, Bend::Left) - upperSide.ConcavityDepth(90, Bend::Left),
                          shape.baysPerHeight ? ContourHeight(upperPiece) : ContourWidth(upperPiece));
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    run.PushCount(run.CountContours(shape.pieceSize));
    run.PushPair(DistancesThenWeights);
}

}  // namespace Draveth::Rules
