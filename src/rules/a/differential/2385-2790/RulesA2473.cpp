#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// For two sides apart at the top and at the bottom: how the halves' ink lies, and the bays between the sides, where
// none at all in two pieces is the second reading and deep ones the first; the bay of the bottom and a deep bay of the
// middle stroke from the lower left, the first reading too; the ink of the top against the bottom; the bay of the top,
// a deep one the first reading; for two tall narrow pieces with a gap at the top, the bays of their inner sides; a
// large hole in one piece, which marks the image; and the ink in the middle of a light character.
void RuleA2473(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();
    const auto leftTop = run.Extreme(run.LeftHalf(), -70);
    const auto rightTop = run.Extreme(run.RightHalf(), -110);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 110);
    const auto top = Between(leftTop, rightTop);
    const auto bottom = Between(rightBottom, leftBottom);

    if (!top && !bottom && leftTop.Point() != rightTop.Point() && leftBottom.Point() != rightBottom.Point()) {
        const CPlace leftInk = run.InkCentre(run.LeftHalf());
        const CPlace rightInk = run.InkCentre(run.RightHalf());
        run.PushRatio(DeltaY(leftInk, rightInk), width);
        const auto leftSide = Between(leftTop, leftBottom);
        const auto rightSide = Between(rightBottom, rightTop);
        if (leftSide && rightSide && BoxHeight(leftSide) > 819_fx * height && BoxHeight(rightSide) > 819_fx * height) {
            const CFixedNumber innerBays = leftSide.MaxConcavityDepth(0) + rightSide.MaxConcavityDepth(180);
            run.PushRatio(innerBays, width);
            if (innerBays == 0_fx && run.CountContours(2_px) == 2)
                return run.SecondWins();
            if (innerBays > Max(Max(3_px, pen), 174_fx * width))
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    if (bottom && bottom.MaxConcavityDepth(-90) > 204_fx * height) {
        run.PushRatio(bottom.MaxConcavityDepth(-90), height);
        const auto leftExit = run.Exit(run.RayFromLeft(440_fx));
        const auto rightExit = run.Exit(run.RayFromRight(665_fx));
        const auto middle = Between(rightExit, leftExit);
        if (middle && BoxWidth(middle) < 890_fx * (width - 1_px) && BoxHeight(middle) > 307_fx * height) {
            const CFixedNumber lowerLeftBay = middle.ConcavityDepth(130, Bend::Right) / (BoxWidth(bottom) + 1_px);
            run.PushNumber(lowerLeftBay);
            if (lowerLeftBay > 358_fx)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    const int topInk = run.BlackPixelCount(run.TopHalf());
    const int bottomInk = run.BlackPixelCount(run.BottomHalf());
    run.PushNumber(IntDivideToFixed(topInk - bottomInk, bottomInk));

    if (top && 153_fx * height < top.MaxConcavityDepth(90) && top.MaxConcavityDepth(90) < 716_fx * height) {
        const CFixedNumber topBay = top.ConcavityDepth(90, Bend::Left);
        run.PushFlag(topBay / width > 307_fx);
        if (topBay / height > 215_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);

    const auto leftPiece = run.ContourAt(-110);
    const auto rightPiece = run.ContourAt(-70);
    const CImagePoint topMiddle = run.ImageRect().TopSide().PointAt(512_fx);
    if (BoxWidth(leftPiece) < 665_fx * width && BoxWidth(rightPiece) < 665_fx * width &&
        BoxHeight(leftPiece) > 788_fx * height && BoxHeight(rightPiece) > 788_fx * height &&
        run.RayCrossings({topMiddle, 90}) == 0) {
        const auto leftExit = run.Exit(run.RayFromLeft(440_fx));
        const auto rightExit = run.Exit(run.RayFromRight(583_fx));
        const auto leftInnerLow = Between(leftExit, leftPiece.ExtremePixel(110));
        const auto leftInnerHigh = Between(leftPiece.ExtremePixel(-110), leftExit);
        const auto leftOuter = Between(leftPiece.ExtremePixel(-55), leftPiece.ExtremePixel(70));
        const auto rightInnerLow = Between(rightPiece.ExtremePixel(77), rightExit);
        const auto rightInnerHigh = Between(rightExit, rightPiece.ExtremePixel(-77));
        const auto rightOuter = Between(rightPiece.ExtremePixel(115), rightPiece.ExtremePixel(-110));
        if (leftInnerLow && leftInnerHigh && leftOuter && rightInnerLow && rightInnerHigh && rightOuter &&
            rightInnerHigh.ConcavityDepth(180, Bend::Right) >= 256_fx * pen &&
            leftInnerLow.ConcavityDepth(0, Bend::Right) > 256_fx * pen &&
            leftOuter.ConcavityCount(0, 174_fx * pen, Bend::Right) <= 1 &&
            rightOuter.ConcavityCount(180, 174_fx * pen, Bend::Right) <= 1) {
            run.PushFlag(leftInnerHigh.ConcavityDepth(0, Bend::Right) > 1_px);
            const auto tip = leftOuter.ConcavityPixel(0, Bend::Right);
            if (tip && Pixels(leftOuter.ConcavityOpening(0, Bend::Right)) < 215_fx * height)
                run.PushRatio(run.FromInkTop(tip), height);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }

    const auto upperPiece = run.ContourAt(-90);
    const auto hole = upperPiece.LargestChildContourInRect(run.ImageRect());
    if (run.CountContours(1_px) == 1 && hole && ContourHeight(hole) > 256_fx * height) {
        run.MarkSelected();
        run.PushRatio(ContourHeight(hole), height);
    } else {
        run.PushUndefined();
    }

    if (run.InkDensity() < 583_fx && width > 5 * pen)
        run.PushCount(run.BlackPixelCount(run.Region(440_fx, 307_fx, 583_fx, 716_fx)));
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2473, RuleA2473, 17},
};
extern constexpr CDiffTable RulesA2473 = Rows;

}  // namespace Draveth::Rules
