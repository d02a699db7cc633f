#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The two strokes that rays from the left at a quarter and at three quarters of the height cross, when both rays
/// leave the first stroke left of the middle: how deep the strokes bend towards each other and how far apart their
/// bends lie, against the gap between the strokes. True when their shape settles the pair as the first reading.
bool PushCrossedStrokes(CDiffRun& run, const CSingleContourPart& top, const CContourPixel& upperLeft,
                        const CContourPixel& upperRight, const CConnectedContour& upperLeftPiece) {
    const CFixedNumber pen = run.PenWidth();
    const auto highIn = run.HitFromLeft(256_fx);
    const auto highOut = run.ExitFromLeft(256_fx);
    const auto lowOut = run.ExitFromLeft(768_fx);

    const CImagePoint centre = run.ImageRect().Center();
    if (!(highOut && lowOut && DeltaX(centre, highOut) > 0_fx && DeltaX(centre, lowOut) > 0_fx)) {
        run.PushUndefined(2);
        return false;
    }

    const CConnectedContour highPiece = ContourOf(highOut);
    const CConnectedContour lowPiece = ContourOf(lowOut);
    const auto highNext = run.Hit(highOut, 0);
    const auto lowNext = run.Hit(lowOut, 0);
    const auto leftStroke = Between(highOut, lowOut);
    const auto rightStroke = Between(lowNext, highNext);
    const auto upperGap = Between(highOut, highNext);
    const auto lowerGap = Between(lowNext, lowOut);

    if (leftStroke && rightStroke && upperGap && lowerGap && highIn &&
        DeltaY(lowerGap.ExtremePixel(-90), highOut) > 0_fx && DeltaY(lowOut, upperGap.ExtremePixel(90)) > 0_fx && top &&
        (DeltaY(top.ExtremePixel(90), highOut) > 0_fx ||
         (!upperLeft.SameContour(highOut) && upperLeft.SameContour(highIn) && !lowOut.SameContour(highOut) &&
          upperLeftPiece.HoleCount(4_px) == 2 && upperLeftPiece.HoleCount(1_px) == 2)) &&
        Abs(ContourHeight(highPiece) - ContourHeight(lowPiece)) <
            614_fx * Max(ContourHeight(highPiece), ContourHeight(lowPiece))) {
        run.FirstWins();
        return true;
    }

    if (!(leftStroke && rightStroke && highNext && lowNext && DeltaY(leftStroke.ExtremePixel(-90), highOut) == 0_fx &&
          DeltaY(leftStroke.ExtremePixel(90), lowOut) == 0_fx &&
          DeltaY(rightStroke.ExtremePixel(-90), highNext) == 0_fx &&
          DeltaY(rightStroke.ExtremePixel(90), lowNext) == 0_fx && DeltaX(highNext, highOut) > 0_fx)) {
        run.PushUndefined(2);
        return false;
    }

    const auto leftBay = leftStroke.ConcavityPixel(0, Bend::Right);
    const auto rightBay = rightStroke.ConcavityPixel(180, Bend::Right);
    if (!upperLeft.SameContour(upperRight) && leftBay && rightBay) {
        const CConnectedContour leftPiece = ContourOf(upperLeft);
        const CConnectedContour rightPiece = ContourOf(upperRight);
        const auto leftCorner = leftPiece.ExtremePixelInRect(-45, leftPiece.BoundingRect().TopHalf());
        const auto rightCorner = rightPiece.ExtremePixelInRect(-135, rightPiece.BoundingRect().TopHalf());
        if ((!run.IsItalic() || (run.CountContours(1_px) == 2 &&
                                 leftStroke.MaxConcavityDepth(0) + rightStroke.MaxConcavityDepth(180) > 2_px)) &&
            Abs(DeltaY(rightBay, leftBay)) <= Max(2_px, 512_fx * pen) &&
            DeltaX(rightBay, leftBay) <= DeltaX(rightCorner, leftCorner) + 1_px) {
            run.FirstWins();
            return true;
        }
    }

    run.PushRatio(leftStroke.MaxConcavityDepth(0) + rightStroke.MaxConcavityDepth(180), DeltaX(highNext, highOut));
    const auto rightStrokeLeft = rightStroke.ExtremePixel(180);
    const auto leftStrokeRight = leftStroke.ExtremePixel(0);
    run.PushRatio(DeltaX(rightStrokeLeft, leftStrokeRight), DeltaX(highNext, highOut));
    return false;
}

}  // namespace

// A low image says nothing. Else the share of ink in the upper half against the lower, the bay between the upper
// corners, and two strokes that rays from the left cross high and low. A deep bay, or strokes that bend towards
// each other or stand as tall as each other, are the first reading.
void RuleB500(CDiffRun& run) {
    if (run.Height() < 8_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const int upperInk = run.BlackPixelCount(run.TopHalf());
    const int lowerInk = run.BlackPixelCount(run.BottomHalf());
    run.PushNumber(IntDivideToFixed(upperInk - lowerInk, lowerInk));

    const auto upperLeft = run.Extreme(run.TopHalf(), -135);
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto top = Between(upperLeft, upperRight);
    const CConnectedContour upperLeftPiece = ContourOf(upperLeft);
    if (top) {
        if (top.MaxConcavityDepth(90) > pen && top.MaxConcavityDepth(0) > 0_fx && top.MaxConcavityDepth(180) > 0_fx)
            return run.FirstWins();
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
    } else {
        run.PushUndefined();
    }

    if (PushCrossedStrokes(run, top, upperLeft, upperRight, upperLeftPiece))
        return;
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {500, RuleB500, 11},
};

extern constexpr CDiffTable RulesB0500 = Rows;

}  // namespace Draveth::Rules
