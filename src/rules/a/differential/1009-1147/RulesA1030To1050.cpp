#include "rules/a/differential/1009-1147/PieceMeasures.h"

namespace Draveth::Rules {

DiffRule RuleB343;

int CrossingsAtThreeHeights(const CDiffRun& run) {
    int crossings = 0;
    for (const CFixedNumber height : {675_fx, 337_fx, 512_fx})
        crossings += run.RayCrossings(run.RayFromLeft(height));
    return crossings;
}

// How far the upper left lies right of the left end of the top, and the bays of the stroke that a ray from the left
// meets below the middle.
void RuleA1030(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const CPlace topLeftPlace = topLeft;
    const CPlace upperLeftPlace = upperLeft;
    run.PushRatio(DeltaX(upperLeftPlace, topLeftPlace), run.Width() - 1_px);
    const CImageLine fromLeft = run.RayFromLeft(614_fx);
    const auto entry = run.Hit(fromLeft);
    const auto exit = run.Exit(fromLeft);
    if (const auto stroke = Between(entry, exit)) {
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
        run.PushRatio(stroke.ConcavityDepth(-90, Bend::Left), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The aspect ratio, and the dents of a left side that has a deep tip to the left.
void RuleA1031(CDiffRun& run) {
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
    const auto leftSide = Between(run.Extreme(120), run.Extreme(-120));
    if (leftSide && leftSide.ConcavityDepth(180, Bend::Right) / run.Height() > 153_fx)
        run.PushRatio(leftSide.HullDeviation(Bend::Right, run.Width() * 153_fx), run.Height());
    else
        run.PushUndefined();
}

// The bay of the right side from the upper right to the lower right, its mouth and level; the pen against the
// width; the offsets of the left ends and of the lower corners; the tip of the left side and its level.
void RuleA1032(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
        const auto bayBottom = rightSide.ConcavityPixel(180, Bend::Left);
        if (bayBottom) {
            run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height() - 1_px);
            const CPlace bayBottomPlace = bayBottom;
            run.PushRatio(run.FromMiddleRow(bayBottomPlace), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(run.PenWidth(), run.Width() - 1_px);

    const auto upperEnd = run.Extreme(run.TopHalf(), -175);
    const auto lowerEnd = run.Extreme(run.BottomHalf(), 175);
    const CPlace lowerEndPlace = lowerEnd;
    const CPlace upperEndPlace = upperEnd;
    run.PushRatio(DeltaY(lowerEndPlace, upperEndPlace), run.PenWidth());

    const auto upperLeft = run.Extreme(run.TopHalf(), -100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 100);
    const CPlace upperRightPlace = upperRight;
    const CPlace upperLeftPlace = upperLeft;
    run.PushRatio(DeltaY(upperRightPlace, upperLeftPlace), run.PenWidth());
    const CPlace lowerLeftPlace = lowerLeft;
    const CPlace lowerRightPlace = lowerRight;
    run.PushRatio(DeltaY(lowerLeftPlace, lowerRightPlace), run.PenWidth());

    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
        const auto tip = leftSide.ConcavityPixel(180, Bend::Right);
        if (tip) {
            const CPlace tipPlace = tip;
            run.PushRatio(run.FromMiddleRow(tipPlace), run.PenWidth());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The pen of a single wide piece; but in bold, the wide pieces, the holes of the leftmost piece and the strokes that
// rays from the left cross; the bays of the top and the bottom between the corners; whether a single piece has a hole.
void RuleA1033(CDiffRun& run) {
    if (run.CountContours(run.Width() * 512_fx) == 1)
        run.PushRatio(run.PenWidth(), run.Height());
    else
        run.PushUndefined();
    if (!run.IsBold()) {
        const auto leftmost = run.ContourAt(180);
        run.PushCount(run.CountContours(run.Width() * 512_fx));
        run.PushCount(leftmost.HoleCount(2_px));
        run.PushCount(CrossingsAtThreeHeights(run));
    }
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    const auto top = Between(run.Extreme(-125), upperRight);
    const auto bottom = Between(lowerRight, run.Extreme(125));
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.Height() - 1_px);
    else
        run.PushUndefined();
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height() - 1_px);
    else
        run.PushUndefined();
    if (top && bottom)
        run.PushRatio(top.MaxConcavityDepth(90) + bottom.MaxConcavityDepth(-90), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(WeightsThenDistances);
    if (run.CountContours(2_px) == 1)
        run.PushFlag(run.ContourAt(180).HoleCount(1_px) > 0);
    else
        run.PushUndefined();
}

// The bay of the right side between the upper right and the lower right, and its mouth.
void RuleA1034(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45))) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How far the right side sinks from its chord, the mouth of its bay, and the dents of a tall leftmost piece.
void RuleA1035(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45))) {
        run.PushRatio(rightSide.ChordDeviationPos(), run.Height());
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    const auto leftmost = run.ContourAt(170);
    if (ContourHeight(leftmost) > run.Height() * 819_fx)
        run.PushRatio(leftmost.HullDeviation(NoThreshold), run.Width());
    else
        run.PushUndefined();
    run.PushPair({OmnifontDistance, OmnifontPairScore, OmnifontWeight, RasterWeight, ContourWeight});
}

// The bay of the right side between the corners, and its mouth.
void RuleA1038(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(-45), run.Extreme(45))) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width() - 1_px);
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How far the upper left lies below the top, and the aspect ratio.
void RuleA1039(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto upperLeft = run.Extreme(-170);
    const CPlace upperLeftPlace = upperLeft;
    const CPlace topPlace = top;
    run.PushRatio(DeltaY(upperLeftPlace, topPlace), run.Height());
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

// How far the upper left lies below and left of the top left, and how far the ink reaches below the base line.
void RuleA1040(CDiffRun& run) {
    const CPlace upperLeft = run.Extreme(-170);
    const CPlace topLeft = run.Extreme(-100);
    run.PushRatio(DeltaY(upperLeft, topLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(topLeft, upperLeft), run.Height() - 1_px);
    run.PushPair(Weights);
    run.PushRatio(Pixels(run.BaseRow() - run.ImageRect().bottom), run.Height());
}

// Where the lower left lies from the left and from the lower right, and the dents of the right side.
void RuleA1042(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CPlace lowerLeft = run.Extreme(110);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    const CPlace lowerRight = run.Extreme(70);
    run.PushRatio(DeltaX(lowerLeft, lowerRight), run.Width());
    if (const auto rightSide = Between(run.Extreme(70), run.Extreme(-70)))
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The bay of the right side, and whether the bottom piece has a hole.
void RuleA1043(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto rightSide = Between(run.Extreme(-75), run.Extreme(75)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushFlag(run.ContourAt(90).HoleCountAll() > 0);
}

// The bay of the left side.
void RuleA1044(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto leftSide = Between(run.Extreme(110), run.Extreme(-100)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The aspect ratio.
void RuleA1046(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.Height(), run.Width());
}

// The bays of both sides of one piece, where a deep one is the first reading; how far the bottom lies below the base
// line; the number of pieces.
void RuleA1047(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    if (upperRight.SameContour(lowerRight)) {
        const auto leftSide = Between(run.Extreme(120), run.Extreme(-120));
        const auto rightSide = Between(upperRight, lowerRight);
        if (rightSide && leftSide) {
            if (rightSide.MaxConcavityDepth(180) > run.Width() * 256_fx ||
                leftSide.MaxConcavityDepth(0) > run.Width() * 256_fx)
                return run.FirstWins();
            run.PushRatio(leftSide.MaxConcavityDepth(0) + rightSide.MaxConcavityDepth(180), run.Width());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    const CPlace bottom = run.Extreme(90);
    run.PushRatio(Pixels(bottom.Y() - run.BaseRow()), run.Height() - 1_px);
    run.PushCount(run.CountContours(3_px));
    run.PushPair(DistancesThenWeights);
}

// Whether the corners of the right half join those of the left half across the top and the bottom, or down each
// side; the bays of the sides, the top and the bottom of one piece; the strokes that a ray from the left crosses.
void RuleA1048(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    run.PushFlag(upperRight.SameContour(upperLeft) && lowerRight.SameContour(lowerLeft) &&
                 !upperRight.SameContour(lowerLeft));
    run.PushFlag(upperRight.SameContour(lowerRight) && upperLeft.SameContour(lowerLeft) &&
                 !upperRight.SameContour(lowerLeft));
    if (upperRight.SameContour(lowerLeft)) {
        const auto rightSide = Between(upperRight, lowerRight);
        const auto leftSide = Between(lowerLeft, upperLeft);
        if (rightSide && leftSide) {
            run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
            run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
        } else {
            run.PushUndefined(2);
        }
        const auto top = Between(upperLeft, upperRight);
        const auto bottom = Between(lowerRight, lowerLeft);
        if (top && bottom) {
            run.PushRatio(top.MaxConcavityDepth(90), run.Height());
            run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(Weights);
}

// The bays of both sides, the proportions, and the strokes that a ray from the left crosses low down.
void RuleA1049(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(-45), run.Extreme(45)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(135), run.Extreme(-135)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.Width(), run.Height());
    run.PushCount(run.RayCrossings(run.RayFromLeft(768_fx)));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1030, RuleA1030, 7},
    {1031, RuleA1031, 6},
    {1032, RuleA1032, 16},
    {1033, RuleA1033, CFeatureCount(15).But(Font::Bold, 12)},
    {1034, RuleA1034, 9},
    {1035, RuleA1035, 8},
    {1036, DistancesThenOwnRaster},  // the block of slot 697
    {1037, DistancesThenWeights},
    {1038, RuleA1038, 9},
    {1039, RuleA1039, 9},
    {1040, RuleA1040, 7},
    {1041, WeightsThenDistances},
    {1042, RuleA1042, 9},
    {1043, RuleA1043, 9},
    {1044, RuleA1044, 8},
    {1045, RuleB343, 9},  // the rule of module B's slot 343
    {1046, RuleA1046, 5},
    {1047, RuleA1047, 10},
    {1048, RuleA1048, 11},
    {1049, RuleA1049, 11},
    {1050, RuleA1048, 11},  // the same as slot 1048
};

extern constexpr CDiffTable RulesA1030To1050 = Rows;

}  // namespace Draveth::Rules
