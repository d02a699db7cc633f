#include "rules/kit/DiffRun.h"
#include "rules/kit/UnitSlot.h"

namespace Draveth::Rules {

// The holes of a piece joining the lower corners; the bays where rays across the middle leave the left and the right
// stroke, where tips turning down from the right stroke are the first reading; the bay of the lower left, where a low
// tail from the left is the second reading; the arch between the lower corners; how high the lower left lies over the
// line; how the right leg ends at the bottom; and the width between the middle strokes.
void RuleA2445(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowLeft = run.Extreme(120);
    const auto lowRight = run.Extreme(60);
    const auto leftPiece = ContourOf(lowLeft);
    const bool isOnePiece = lowLeft.SameContour(lowRight);
    const int holeCount = leftPiece.HoleCount(153_fx * run.Height());

    const CImageRect rect = run.ImageRect();
    const auto leftHit = run.Hit(run.RayFromLeft(512_fx));
    const auto leftExit = run.Exit(run.RayFromLeft(512_fx));
    const auto rightHit = run.Hit(run.RayFromRight(512_fx));
    const auto rightExit = run.Exit(run.RayFromRight(512_fx));
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 165);
    const auto leftStroke = Between(leftExit, leftHit);
    const auto rightStroke = Between(rightHit, rightExit);

    if (isOnePiece)
        run.PushCount(holeCount);
    else
        run.PushUndefined();

    if (leftStroke && DeltaX(rect.TopSide().PointAt(921_fx), leftStroke.ExtremePixel(0)) > 0_fx &&
        leftHit.SameContour(lowLeft)) {
        run.PushRatio(leftStroke.ConcavityDepth(0, Bend::Right), pen);
        if (leftStroke.ConcavityPixel(0, Bend::Right) && leftStroke.ConcavityPixel(90, Bend::Right)) {
            run.PushRatio(DeltaY(leftStroke.ExtremePixel(90), leftStroke.ExtremePixel(10)), pen);
            run.PushRatio(DeltaX(leftStroke.ExtremePixel(10), leftStroke.ExtremePixel(85)), pen);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }

    if (rightStroke && DeltaX(rightStroke.ExtremePixel(180), rect.TopSide().PointAt(102_fx)) > 0_fx &&
        lowRight.SameContour(rightHit) && rightStroke.ConcavityPixel(180, Bend::Right) &&
        rightStroke.ConcavityPixel(90, Bend::Right)) {
        const CPlace tipLeft = rightStroke.ExtremePixel(170);
        const CPlace tipBottom = rightStroke.ExtremePixel(100);
        const CPlace strokeRight = rightStroke.ExtremePixel(0);
        const CFixedNumber reach = Max(4_px, 1536_fx * pen);
        run.PushRatio(DeltaY(tipBottom, tipLeft), pen);
        run.PushRatio(DeltaX(tipBottom, tipLeft), pen);
        if (DeltaX(tipBottom, tipLeft) >= reach && DeltaY(tipBottom, tipLeft) > 1_px &&
            DeltaX(strokeRight, tipBottom) <= 1_px && leftStroke && leftStroke.ConcavityDepth(0, Bend::Right) != 0_fx)
            return run.FirstWins();
        run.PushFlag(DeltaX(tipBottom, tipLeft) >= reach && DeltaY(tipBottom, tipLeft) > 0_fx &&
                     DeltaX(strokeRight, tipBottom) <= 2_px);
    } else {
        run.PushUndefined(3);
    }

    const auto leftFoot = Between(lowerLeft, leftHit);
    const auto leftUnder = Between(leftExit, lowerLeft);
    // Never false: the foot runs to this pixel, so the pixel is there.
    if (leftFoot && leftHit && DeltaY(lowerLeft, leftHit) > 337_fx * pen &&
        DeltaX(rect.TopSide().PointAt(512_fx), leftFoot.ExtremePixel(0)) > 0_fx &&
        Pixels(leftFoot.BoundingRect().top - rect.top) > 440_fx * run.Height() && leftUnder) {
        const auto footBay = leftFoot.ConcavityPixel(-90, Bend::Right);
        const auto footNotch = leftFoot.ConcavityPixel(90, Bend::Left);
        if (footBay && footNotch && isOnePiece && holeCount == 0 &&
            (DeltaY(leftFoot.ExtremePixel(90), lowerLeft) > Max(1_px, 512_fx * pen) ||
             leftFoot.MaxConcavityDepth(90) >= 675_fx * pen) &&
            run.FromInkLeft(footNotch) > 440_fx * run.FromInkBottom(footBay))
            return run.SecondWins();
        run.PushRatio(leftUnder.ConcavityDepth(-135, Bend::Left), pen);
    } else {
        run.PushUndefined();
    }

    const auto arch = Between(lowRight, lowLeft);
    if (arch) {
        run.PushRatio(arch.MaxConcavityDepth(-90), pen);
        run.PushRatio(Pixels(arch.MaxConcavityOpening(-90)), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(Pixels(CPlace(lowLeft).Y() - run.BaseRow()), pen);
    run.PushPair(WeightsThenDistances);

    const auto legExit = run.Exit(run.RayFromRight(716_fx));
    CContourPixel legBottom;
    if (legExit)
        legBottom = run.Hit(CImagePoint::Make(CPlace(legExit).X(), rect.bottom), -90);
    const auto bottom = Between(run.Extreme(65), run.Extreme(115));
    const auto lowRightRight = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), 77);
    // Never false once the leg's exit is found: the ray from the paper below climbs that pixel's column, which holds
    // ink.
    if (legExit && legBottom && run.FromInkBottom(legBottom) / run.Height() < 276_fx &&
        (!bottom || bottom.ConcavityDepth(-90, Bend::Left) > Max(2_px, 512_fx * pen)) &&
        (!rightStroke || rightStroke.ConcavityDepth(90, Bend::Left) < 1_px))
        run.PushRatio(DeltaY(lowRightRight, legBottom), run.Height());
    else
        run.PushUndefined();

    const auto middle = Between(leftExit, rightExit);
    const CImageRect upperPart = run.Rows(0_fx, 768_fx);
    const auto upperBottom = Between(run.Extreme(upperPart, 77), run.Extreme(upperPart, 100));
    if (middle && upperBottom && middle.ConcavityDepth(-90, Bend::Left) < Max(2_px, 716_fx * pen) &&
        !middle.Overlaps(upperBottom))
        run.PushRatio(DeltaX(middle.ExtremePixel(21), middle.ExtremePixel(150)) -
                          (upperBottom.ConcavityDepth(0, Bend::Right) + upperBottom.ConcavityDepth(180, Bend::Right)),
                      run.Width());
    else
        run.PushUndefined();
}

/// Whether either stretch holds the pixel at which the other one starts. No rule asks it.
bool HoldsTheOthersStart(const CSingleContourPart& first, const CSingleContourPart& second) {
    const auto firstStart = first.ExtremePixelInRect(90, CImageRect::FromPoint(first.FirstPoint()));
    const auto secondStart = second.ExtremePixelInRect(90, CImageRect::FromPoint(second.FirstPoint()));
    return second.ContainsPixel(firstStart) || first.ContainsPixel(secondStart);
}

constexpr CDiffSlot Rows[] = {
    {2445, RuleA2445, 20},
};
extern constexpr CDiffTable RulesA2445 = Rows;

constexpr CUnitSlot SubFunctionRows[] = {
    {2446, CalledDirectly},  // HoldsTheOthersStart
};
extern constexpr CUnitTable SubFunctionsA2446 = SubFunctionRows;

}  // namespace Draveth::Rules
