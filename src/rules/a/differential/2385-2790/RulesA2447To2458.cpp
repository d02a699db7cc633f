#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1407;
DiffRule RuleA1428;

// How the lower corners lie, and the arch between them.
void RuleA2448(CDiffRun& run) {
    const auto lowLeft = run.Extreme(135);
    const auto lowRight = run.Extreme(45);
    run.PushRatio(DeltaY(lowRight, lowLeft), run.Height());
    const auto arch = Between(lowRight, lowLeft);
    if (arch) {
        run.PushRatio(arch.MaxConcavityDepth(-90), run.Height());
        run.PushRatio(Pixels(arch.MaxConcavityOpening(-90)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesPairDistanceThenWeights);
}

// How far the bottom lies below the line.
void RuleA2449(CDiffRun& run) {
    run.PushRatio(Pixels(CPlace(run.Extreme(90)).Y() - run.BaseRow()), run.Height());
    run.PushPair(Weights);
}

// The arch between the lower corners, and the bay of the left side left of the middle.
void RuleA2450(CDiffRun& run) {
    const auto lowRight = run.Extreme(45);
    const auto lowLeft = run.Extreme(135);
    const auto upperLeft = run.Extreme(-120);
    const auto arch = Between(lowRight, lowLeft);
    const auto leftSide = Between(lowLeft, upperLeft);
    const CFixedNumber height = run.Height() - 1_px;
    if (arch)
        run.PushRatio(arch.MaxConcavityDepth(-90), height);
    else
        run.PushUndefined();
    if (leftSide && DeltaX(run.Center(), leftSide.ExtremePixel(0)) > 0_fx) {
        const auto bayBottom = leftSide.ConcavityPixel(180, Bend::Right);
        if (bayBottom)
            run.PushRatio(DeltaY(run.Center(), bayBottom), height);
        else
            run.PushUndefined();
        run.PushRatio(leftSide.MaxConcavityDepth(180), height);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The bays of the left side across the width.
void RuleA2452(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowLeft = run.Extreme(run.Rows(0_fx, 665_fx), 110);
    const auto leftSide = Between(lowLeft, run.Extreme(-100));
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The notch of a low bottom, and the dents and bend of the left side.
void RuleA2454(CDiffRun& run) {
    run.PushPair(Weights);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && BoxHeight(bottom) < 512_fx * run.Height())
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(run.Rows(358_fx, 1024_fx), -110);
    const auto leftSide = Between(run.Extreme(165), upperLeft);
    if (leftSide) {
        run.PushRatio(leftSide.HullDeviation(Bend::Right, 307_fx * run.PenWidth()), run.PenWidth());
        run.PushFlag(leftSide.ChordDeviationNeg() / run.Width() <= 30_fx);
    } else {
        run.PushUndefined(2);
    }
}

// How far the lower left piece lies from the bottom left corner.
void RuleA2455(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto piece = run.ContourAt(135);
    run.PushRatio(piece.DistanceToPoint(run.ImageRect().PointAtFraction(0_fx, 1024_fx)), run.Height());
}

// A hole in the top of the upper piece.
void RuleA2456(CDiffRun& run) {
    run.PushPair(CPairBlock{RasterDistance, ContourDistance, OmnifontDistance} + EachWeight);
    run.PushFlag(run.ContourAt(-90).LargestChildContourInRect(run.Rows(0_fx, 358_fx)).HasContour());
}

// How far apart the bottoms of the halves lie, and a shallow notch between them.
void RuleA2457(CDiffRun& run) {
    run.PushPair({RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore});
    const auto leftBottom = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), 89);
    const auto rightBottom = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 91);
    run.PushRatio(DeltaX(rightBottom, leftBottom), run.Width());
    const auto bottom = Between(rightBottom, leftBottom);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) < 307_fx * run.Height())
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How high the lower left lies over the line and the holes of the lower right piece; the arch between the lower
// corners, its top and its gap to the piece a ray from the left leaves; the bay of the left side.
void RuleA2458(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowRight = run.Extreme(run.RightHalf(), 60);
    const auto lowLeft = run.Extreme(run.LeftHalf(), 120);
    const CFixedNumber height = run.Height();
    const auto arch = Between(lowRight, lowLeft);
    run.PushRatio(Pixels(run.BaseRow() - CPlace(lowLeft).Y()), pen);
    run.PushCount(ContourOf(lowRight).HoleCount(153_fx * height));
    if (arch) {
        const auto archLeft = arch.ExtremePixel(-100);
        const auto archRight = arch.ExtremePixel(-80);
        run.PushFlag(BoxHeight(arch) < 51_fx * height);
        run.PushRatio(DeltaY(archRight, archLeft), pen);
        run.PushRatio(DeltaX(archRight, archLeft), run.Width());
    } else {
        run.PushUndefined(3);
    }

    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto leftExit = run.Exit(ray);
    const auto leftHit = run.Hit(ray);
    if (leftHit && DeltaX(run.Center(), leftHit) > 0_fx) {
        const auto leftSide = Between(lowLeft, leftHit);
        if (leftSide)
            run.PushRatio(leftSide.MaxConcavityDepth(90), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (arch && leftExit && !lowRight.SameContour(leftExit)) {
        const auto stroke = ContourOf(leftExit);
        if (BoxHeight(arch) < 819_fx * pen)
            run.PushRatio(arch.DistanceToContourOf(stroke).LengthFixed() + 1_px, pen);
        else
            run.PushUndefined();
        run.PushRatio(arch.MaxConcavityDepth(-90), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Distances + OmnifontPairScore);

    if (arch && BoxHeight(arch) > 716_fx * height) {
        const auto rightLeg = Between(lowRight, arch.ExtremePixel(-80));
        if (rightLeg)
            run.PushRatio(rightLeg.ConcavityDepth(180, Bend::Right), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (arch && BoxHeight(arch) < 358_fx * height && arch.ConcavityDepth(-90, Bend::Left) > 1_px) {
        const auto leftFoot = arch.ExtremePixelInRect(-100, run.Region(153_fx, 512_fx, 1024_fx, 1024_fx));
        const auto rightFoot = arch.ExtremePixelInRect(-77, run.Region(0_fx, 512_fx, 716_fx, 1024_fx));
        if (leftFoot && rightFoot && Abs(DeltaY(rightFoot, leftFoot)) < 1_px)
            run.PushRatio(DeltaX(rightFoot, leftFoot), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {2447, RuleA1428, 8}, {2448, RuleA2448, 10}, {2449, RuleA2449, 5},         {2450, RuleA2450, 10},
    {2451, RuleA1407, 5}, {2452, RuleA2452, 8},  {2453, DistancesThenWeights}, {2454, RuleA2454, 7},
    {2455, RuleA2455, 8}, {2456, RuleA2456, 11}, {2457, RuleA2457, 6},         {2458, RuleA2458, 14},
};
extern constexpr CDiffTable RulesA2447To2458 = Rows;

}  // namespace Draveth::Rules
