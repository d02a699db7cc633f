#include "rules/a/differential/1009-1147/PieceMeasures.h"

namespace Draveth::Rules {

// Corners of the two halves joined across the top and the bottom of a wide image are the first reading; the bays of
// both sides of one piece, where deep ones are the first reading and shallow ones in a narrow image the second; the
// number of pieces and the strokes that a ray down the middle crosses.
void RuleA1051(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    if (upperRight.SameContour(upperLeft) && lowerRight.SameContour(lowerLeft) && !upperRight.SameContour(lowerLeft) &&
        run.Width() - 1_px > (run.Height() - 1_px) * 1228_fx)
        return run.FirstWins();
    if (upperRight.SameContour(lowerLeft)) {
        const auto rightSide = Between(upperRight, lowerRight);
        const auto leftSide = Between(lowerLeft, upperLeft);
        if (rightSide && leftSide) {
            const CFixedNumber rightBay = rightSide.MaxConcavityDepth(180);
            const CFixedNumber leftBay = leftSide.MaxConcavityDepth(0);
            const CFixedNumber bays = rightBay + leftBay;
            if (rightBay >= 2_px && leftBay >= 2_px)
                return run.FirstWins();
            if (bays >= run.Width() * 512_fx)
                return run.FirstWins();
            if (bays >= 4_px && run.Width() - 1_px > 2 * (run.Height() - 1_px))
                return run.FirstWins();
            if (bays <= 2_px && run.Width() - 1_px < (run.Height() - 1_px) * 1228_fx)
                return run.SecondWins();
            run.PushRatio(bays, run.Height());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(3_px));
    run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushPair(Weights);
}

// How far the bottom lies above the base line, the aspect ratio, and the number of pieces.
void RuleA1053(CDiffRun& run) {
    const CPlace bottom = run.Extreme(90);
    run.PushRatio(run.AboveBase(bottom), run.Height());
    run.PushRatio(run.Height(), run.Width());
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// The holes of a tall top piece, the strokes that a ray down the middle crosses, and the aspect ratio.
void RuleA1054(CDiffRun& run) {
    const auto upper = run.ContourAt(-90);
    if (ContourHeight(upper) > run.Height() * 409_fx)
        run.PushCount(upper.HoleCount(3_px));
    else
        run.PushUndefined();
    run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

// How far from the left lie the bottoms of the concavities of the top and of the bottom, up and down.
void RuleA1055(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto top = Between(run.Extreme(-155), run.Extreme(-50));
    const auto bottom = Between(run.Extreme(25), run.Extreme(155));
    if (top && bottom) {
        const auto topUpward = top.ConcavityPixel(-90, Bend::Right);
        const auto bottomUpward = bottom.ConcavityPixel(-90, Bend::Left);
        const auto topDownward = top.ConcavityPixel(90, Bend::Left);
        const auto bottomDownward = bottom.ConcavityPixel(90, Bend::Right);
        if (topUpward && bottomUpward && topDownward && bottomDownward) {
            for (const CContourPixel& bottomPixel : {topUpward, bottomUpward, topDownward, bottomDownward})
                run.PushRatio(run.FromInkLeft(bottomPixel), run.Width());
        } else {
            run.PushUndefined(4);
        }
    } else {
        run.PushUndefined(4);
    }
}

// How far from the middle row lie the right end of the left side and the rightmost pixel.
void RuleA1059(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(120), run.Extreme(-120));
    if (leftSide) {
        const CPlace rightEnd = leftSide.ExtremePixel(5);
        run.PushRatio(run.FromMiddleRow(rightEnd), run.Height());
    } else {
        run.PushUndefined();
    }
    const CPlace rightmost = run.Extreme(5);
    run.PushRatio(run.FromMiddleRow(rightmost), run.Height());
    run.PushPair(Weights);
}

// The bay of the left side, its mouth and level; the pen against the width; the offsets of the right ends and of
// the corners; the tip of the right side and its level.
void RuleA1061(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    if (const auto leftSide = Between(lowerLeft, upperLeft)) {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), pen);
        const auto bayBottom = leftSide.ConcavityPixel(0, Bend::Left);
        if (bayBottom) {
            run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height() - 1_px);
            const CPlace bayBottomPlace = bayBottom;
            run.PushRatio(run.FromMiddleRow(bayBottomPlace), pen);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(pen, run.Width() - 1_px);

    const CPlace upperEnd = run.Extreme(run.TopHalf(), -5);
    const CPlace lowerEnd = run.Extreme(run.BottomHalf(), 5);
    run.PushRatio(DeltaY(lowerEnd, upperEnd), pen);

    const auto upperRight = run.Extreme(run.TopHalf(), -80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 80);
    const CPlace upperLeftPlace = upperLeft;
    const CPlace upperRightPlace = upperRight;
    run.PushRatio(DeltaY(upperLeftPlace, upperRightPlace), pen);
    const CPlace lowerRightPlace = lowerRight;
    const CPlace lowerLeftPlace = lowerLeft;
    run.PushRatio(DeltaY(lowerRightPlace, lowerLeftPlace), pen);

    if (const auto rightSide = Between(upperRight, lowerRight)) {
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), pen);
        const auto tip = rightSide.ConcavityPixel(0, Bend::Right);
        if (tip) {
            const CPlace tipPlace = tip;
            run.PushRatio(run.FromMiddleRow(tipPlace), pen);
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The dents of the right side, and the aspect ratio.
void RuleA1062(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    if (const auto rightSide = Between(run.Extreme(-80), run.Extreme(80)))
        run.PushRatio(rightSide.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
}

// In normal and italic type the wide pieces, the holes of the rightmost piece and the strokes that rays from the left
// cross; the bays of the top and the bottom; how far right of the lower left the lower right lies; the bay of the left
// side; in bold the strokes that a ray from the left crosses high up.
void RuleA1063(CDiffRun& run) {
    if (run.IsNormal() || run.IsItalic()) {
        const auto rightmost = run.ContourAt(0);
        run.PushCount(run.CountContours(run.Width() * 512_fx));
        run.PushCount(rightmost.HoleCount(2_px));
        run.PushCount(CrossingsAtThreeHeights(run));
    }
    if (const auto top = Between(run.Extreme(-125), run.Extreme(-45)))
        run.PushRatio(top.MaxConcavityDepth(90), run.Width());
    else
        run.PushUndefined();
    if (const auto bottom = Between(run.Extreme(45), run.Extreme(125)))
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
    const CPlace lowerLeft = run.Extreme(110);
    const CPlace lowerRight = run.Extreme(77);
    run.PushRatio(DeltaX(lowerRight, lowerLeft), run.Height());
    if (const auto leftSide = Between(run.Extreme(130), run.Extreme(-130)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Height());
    else
        run.PushUndefined();
    if (run.IsBold())
        run.PushCount(run.RayCrossings(run.RayFromLeft(307_fx)));
    else
        run.PushUndefined();
}

// The bay of the left side and its mouth, in pens.
void RuleA1064(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    if (const auto leftSide = Between(run.Extreme(120), run.Extreme(-120))) {
        run.PushRatio(leftSide.MaxConcavityDepth(0), pen);
        run.PushRatio(Pixels(leftSide.MaxConcavityOpening(0)), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(RasterFirstDistances + Weights);
}

// The bay of the left side.
void RuleA1066(CDiffRun& run) {
    if (const auto leftSide = Between(run.Extreme(135), run.Extreme(-135)))
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far below the top the upper right lies.
void RuleA1074(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CPlace upperRight = run.Extreme(-17);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());
}

// The bay of the right side of the upper part and its notch from below in pens; in italics how far above the bottom
// the rightmost pixel lies.
void RuleA1076(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRightSide = Between(run.Extreme(-110), run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), 70));
    if (upperRightSide) {
        run.PushRatio(upperRightSide.ConcavityDepth(180, Bend::Left), run.Width());
        const CFixedNumber pen = run.PenWidth();
        run.PushRatio(upperRightSide.ConcavityDepth(90, Bend::Left), pen);
    } else {
        run.PushUndefined(2);
    }
    if (run.IsItalic()) {
        const CPlace rightmost = run.Extreme(10);
        run.PushRatio(run.FromInkBottom(rightmost), run.Height());
    } else {
        run.PushUndefined();
    }
}

// The notch of a small upper right stroke in a wide image, whether the foot spreads wider than the height allows,
// and how far below the top the upper right lies.
void RuleA1077(CDiffRun& run) {
    run.PushPair(Weights);
    const auto innerCorner = run.Extreme(run.Region(0_fx, 0_fx, 665_fx, 665_fx), 77);
    const auto rightEnd = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 10);
    const auto stroke = Between(rightEnd, innerCorner);
    if (stroke && BoxHeight(stroke) < run.Height() * 716_fx && BoxWidth(stroke) < run.Width() * 665_fx) {
        const CFixedNumber pen = run.PenWidth();
        if (run.Width() > 4 * pen)
            run.PushRatio(stroke.ConcavityDepth(-100, Bend::Left), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const CImageRect foot = run.Region(0_fx, 716_fx, 1024_fx, 1024_fx);
    const auto footLeft = run.Extreme(foot, 110);
    const auto footRight = run.Extreme(foot, 70);
    const CPlace footRightPlace = footRight;
    const CPlace footLeftPlace = footLeft;
    run.PushFlag(DeltaX(footRightPlace, footLeftPlace) > run.Height() * 440_fx);
    const CPlace upperRight = run.Extreme(-10);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());
}

// How far from the left the top left lies.
void RuleA1078(CDiffRun& run) {
    run.PushPair(Weights);
    const CPlace topLeft = run.Extreme(-110);
    run.PushRatio(run.FromInkLeft(topLeft), run.Width());
}

// The bay of the upper left side.
void RuleA1079(CDiffRun& run) {
    if (const auto leftSide = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(-120)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bay of the left side above the foot.
void RuleA1081(CDiffRun& run) {
    run.PushPair(Weights);
    if (const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 110), run.Extreme(-150)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Whether the bottom piece is low, and how far the top right lies right of the top left.
void RuleA1082(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lower = run.ContourAt(90);
    run.PushFlag(ContourHeight(lower) < run.Height() * 307_fx);
    const CPlace topLeft = run.Extreme(-110);
    const CPlace topRight = run.Extreme(-70);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {1051, RuleA1051, 7},
    {1052, DistancesThenWeights},
    {1053, RuleA1053, 7},
    {1054, RuleA1054, 10},
    {1055, RuleA1055, 11},
    {1056, DistancesThenWeights},  // the block of slot 496
    {1057, DistancesThenWeights},  // the block of slot 496
    {1058, DistancesThenWeights},  // the same as slot 1052
    {1059, RuleA1059, 6},
    {1060, Weights},
    {1061, RuleA1061, 16},
    {1062, RuleA1062, 6},
    {1063, RuleA1063, CFeatureCount(9).But(Font::Normal, 12).But(Font::Italic, 12)},
    {1064, RuleA1064, 9},
    {1065, Weights},  // the same as slot 1060
    {1066, RuleA1066, 5},
    {1067, Weights},                         // the block of slot 540
    {1068, Weights},                         // the block of slot 540
    {1069, Weights + RasterFirstDistances},  // also module B's slot 423
    {1070, DistancesThenWeights},            // the block of slot 496
    {1071, DistancesThenWeights},            // the block of slot 496
    {1072, DistancesThenWeights},            // the block of slot 496
    {1073, DistancesThenWeights},            // the same as slot 1052
    {1074, RuleA1074, 8},
    {1075, DistancesThenWeights},  // the same as slot 1052
    {1076, RuleA1076, 10},
    {1077, RuleA1077, 7},
    {1078, RuleA1078, 5},
    {1079, RuleA1079, 5},
    {1080, Weights},  // the same as slot 1060
    {1081, RuleA1081, 5},
    {1082, RuleA1082, 6},
};

extern constexpr CDiffTable RulesA1051To1082 = Rows;

}  // namespace Draveth::Rules
