#include "rules/shared/TwoArmedTop.h"

namespace Draveth::Rules {

void MeasureTwoArmedTop(CDiffRun& run) {
    if (run.Height() < 5120_fx)
        return run.NoScore();
    const auto top = run.Extreme(-100);
    const auto topRightEnd = run.Extreme(-85);
    const auto upperLeft = run.Extreme(run.TopHalf(), -175);
    const auto upperRight = run.Extreme(run.TopHalf(), -5);
    run.PushRatio(DeltaY(upperLeft, top), run.PenWidth());
    run.PushRatio(DeltaX(top, upperLeft), run.PenWidth());
    run.PushRatio(DeltaY(upperRight, topRightEnd), run.PenWidth());
    run.PushRatio(DeltaX(upperRight, topRightEnd), run.Width() - 1_px);
    if (DeltaX(upperRight, topRightEnd) > 0_fx)
        run.PushRatio(DeltaY(upperRight, topRightEnd), DeltaX(upperRight, topRightEnd));
    else
        run.PushUndefined();

    const CImageLine rightRay = run.RayFromRight(512_fx);
    const auto rightEntry = run.Hit(rightRay);
    const auto rightExit = run.Exit(rightRay);
    const auto underTopRight = Between(rightExit, topRightEnd);
    if (underTopRight && underTopRight.ConcavityDepth(-90, Bend::Left) > 1_px &&
        DeltaX(upperRight, topRightEnd) <= 1_px && DeltaY(upperRight, topRightEnd) <= 1_px)
        return run.FirstWins();
    const auto rightStroke = Between(rightExit, rightEntry);
    if (rightStroke)
        run.PushRatio(rightStroke.ConcavityDepth(180, Bend::Right) - rightStroke.ConcavityDepth(0, Bend::Right),
                      run.PenWidth());
    else
        run.PushUndefined();

    const CImageLine leftRay = run.RayFromLeft(run.IsItalic() ? 768_fx : 716_fx);
    const auto leftEntry = run.Hit(leftRay);
    const auto leftExit = run.Exit(leftRay);
    const auto leftStroke = Between(leftExit, leftEntry);
    if (leftStroke) {
        const CFixedNumber leftTip = leftStroke.ConcavityDepth(180, Bend::Right);
        if (leftTip > Max(2_px, 512_fx * run.PenWidth()) &&
            DeltaY(leftStroke.ExtremePixel(90), leftStroke.ExtremePixel(150)) <= 1_px)
            return run.FirstWins();
        run.PushRatio(leftTip - leftStroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
        if (leftTip > 1_px)
            run.PushRatio(DeltaY(leftStroke.ExtremePixel(90), leftStroke.ExtremePixel(135)), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    const auto leftOfStem = rightStroke && leftStroke ? Between(leftEntry, topRightEnd) : CSingleContourPart();
    const auto rightOfStem = leftOfStem ? Between(topRightEnd, leftExit) : CSingleContourPart();
    if (!leftOfStem || !rightOfStem) {
        run.PushUndefined();
    } else {
        const auto upperBay = rightStroke.ConcavityPixel(180, Bend::Right);
        const auto lowerBay = rightStroke.ConcavityPixel(0, Bend::Right);
        const CFixedNumber share = run.IsItalic() ? 409_fx : 307_fx;
        const auto stemTop = leftOfStem.ExtremePixel(-95);
        const CImageLine leftTangent = leftOfStem.VerticalTangent(share);
        const CImageLine rightTangent = rightOfStem.VerticalTangent(share);
        if (!leftTangent.IsDefined() || !rightTangent.IsDefined()) {
            run.PushUndefined();
        } else {
            if (upperBay && lowerBay && DeltaX(leftTangent.origin, leftStroke.ExtremePixel(170)) <= 1_px &&
                DeltaX(leftStroke.ExtremePixel(10), rightTangent.origin) >= 3_px &&
                Abs(DeltaY(lowerBay, upperBay)) <= 1_px &&
                Abs(DeltaX(stemTop, upperRight) - DeltaX(upperLeft, topRightEnd)) <= 1_px &&
                Abs(rightStroke.ConcavityOpening(180, Bend::Right) - rightStroke.ConcavityOpening(0, Bend::Right)) <=
                    1 &&
                DeltaY(upperLeft, topRightEnd) > 1_px && DeltaY(upperRight, stemTop) > 1_px)
                return run.SecondWins();
            run.PushRatio(DeltaX(leftTangent.origin, upperLeft) - DeltaX(upperRight, rightTangent.origin),
                          run.Width() - 1_px);
        }
    }
    run.PushPair(DistancesThenWeights);
}

}  // namespace Draveth::Rules
