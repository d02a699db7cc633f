#include "rules/a/differential/1009-1147/PieceMeasures.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How much longer the corner span of the lower contour is than that of the upper one, in the upper one's rise.
void PushUnderlinedSpans(CDiffRun& run) {
    const auto upper = ContourOf(run.Extreme(-50));
    const auto lower = ContourOf(run.Extreme(50));
    const CImageRect upperBox = upper.BoundingRect();
    const CImageRect lowerBox = lower.BoundingRect();
    if (!(Pixels(lowerBox.top - upperBox.bottom) > run.Width() * 512_fx && upperBox.Height() < lowerBox.Height()))
        return run.PushUndefined();
    const auto lowerTop = Between(lower.ExtremePixel(30), lower.ExtremePixel(143));
    const CPlace upperRightTop = upper.ExtremePixel(-55);
    const CPlace upperLeftTop = upper.ExtremePixel(-143);
    const CPlace upperTop = upper.ExtremePixel(-37);
    const CFixedNumber inset =
        run.FromInkTop(upperTop) + run.FromInkTop(upperLeftTop) + FromRight(upperBox, upperRightTop);
    if (lowerTop && inset > 1_px && BoxHeight(lowerTop) == 0_px && Width(upperBox) >= 5_px &&
        ContourHeight(lower) > run.Height() * 256_fx)
        return run.SecondWins();
    const CImageSegment upperSpan = upper.ContourDiameter();
    const CImageSegment lowerSpan = lower.ContourDiameter();
    const CFixedNumber rise = Max(1_px, upperSpan.AbsDeltaYFixed());
    run.PushRatio(lowerSpan.LengthFixed() - upperSpan.LengthFixed(), rise);
}

/// The width of a piece for its height; undefined for a piece that is flat.
void PushProportions(CDiffRun& run, const CConnectedContour& piece) {
    // Never false: a contour encloses at least one pixel, so it is at least a row tall.
    if (ContourHeight(piece) > 0_px)
        run.PushRatio(ContourWidth(piece), ContourHeight(piece));
    else
        run.PushUndefined();
}

}  // namespace

// A body over a separate lower piece: their heights and widths, the lower piece's level, dents, corner span, flat
// bottom, left bay and top. A tall body whose lower piece stays above the base line is the first reading; a lower
// piece much narrower across its span than the upper one is the second.
void RuleA1009(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom) || run.CountContours(0_fx) != 2) {
        run.PushUndefined(8);
    } else {
        const auto upper = ContourOf(top);
        const auto lower = ContourOf(bottom);
        const CFixedNumber upperHeight = ContourHeight(upper);
        const CFixedNumber lowerHeight = ContourHeight(lower);
        const CFixedNumber upperWidth = ContourWidth(upper);
        const CFixedNumber lowerWidth = ContourWidth(lower);
        const CPlace lowest = bottom;
        if (upperHeight > lowerHeight * 1198_fx && Pixels(run.BaseRow() - lowest.Y()) > 0_px)
            return run.FirstWins();

        if (lower.ContourWidth() < lower.ContourHeight())
            run.PushRatio(upperHeight, lowerHeight);
        else
            run.PushUndefined();
        run.PushRatio(Pixels(lowest.Y() - run.BaseRow()), lowerHeight);
        run.PushRatio(lower.HullDeviation(614_fx), lowerWidth);

        const CImageSegment upperSpan = upper.ContourDiameter();
        const CImageSegment lowerSpan = lower.ContourDiameter();
        const CFixedNumber upperSpanLength = upperSpan.LengthFixed();
        const CFixedNumber lowerSpanLength = lowerSpan.LengthFixed();
        // Never false, `lowerSpanLength > 1_px`: a piece over two rows tall has corners in its top and bottom rows, so
        // its diameter, the longest chord between corners, is at least two pixels.
        if (lowerHeight > 2_px && upperSpanLength > 1_px && lowerSpanLength > 1_px) {
            const int lowerAcross = NormalizeAngle(lowerSpan.Direction() + 90);
            const int upperAcross = NormalizeAngle(upperSpan.Direction() + 90);
            const CFixedNumber lowerThickness = lower.ExtentAlong(lowerAcross) + 1_px;
            if (lowerThickness < (lowerSpanLength + 1_px) * 512_fx &&
                upper.ExtentAlong(upperAcross) + 1_px > (upperSpanLength + 1_px) * 819_fx)
                return run.SecondWins();
            run.PushRatio(lowerThickness, lowerSpanLength + 1_px);
        } else {
            run.PushUndefined();
        }

        const CPlace bottomLeft = lower.ExtremePixel(101);
        const CPlace bottomRight = lower.ExtremePixel(79);
        const CFixedNumber bottomRun = DeltaX(bottomRight, bottomLeft);
        if (bottomRun < 1_px)
            run.PushUndefined();
        else if (lowerWidth <= 2_px)
            run.PushUndefined();
        else
            run.PushFlag(bottomRun + 1_px == lowerWidth);

        const CImageRect belowTop = lower.BoundingRect().SubRect(0_fx, 307_fx, 1024_fx, 1024_fx);
        const auto leftSide = Between(lower.ExtremePixel(95), lower.ExtremePixelInRect(-95, belowTop));
        if (leftSide && lower.ContourHeight() > lower.ContourWidth())
            run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), lowerHeight);
        else
            run.PushUndefined();

        if (upperHeight > upperWidth * 1239_fx)
            run.PushRatio(lowerHeight, upperHeight);
        else
            run.PushUndefined();

        const auto rightEnd = lower.ExtremePixel(10);
        const auto lowerRightTop = lower.ExtremePixel(77);
        const auto rightFoot = Between(rightEnd, lowerRightTop);
        const CImageRect lowerBox = lower.BoundingRect();
        if (rightFoot && BoxHeight(rightFoot) > 3_px && FromBottom(lowerBox, rightEnd) + 1_px > lowerHeight * 716_fx &&
            FromRight(lowerBox, lowerRightTop) >= lowerWidth * 512_fx)
            run.PushFlag(rightFoot.ChordDeviationNeg() < 1_px);
        else
            run.PushUndefined();
    }
    run.PushPair(RasterAndContourDistancesThenTheirWeights);
    if (run.IsUnderline())
        PushUnderlinedSpans(run);
}

// The aspect ratio.
void RuleA1010(CDiffRun& run) {
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
}

// The width in pens, the level of a deep bay in the left side, and whether the bottom piece has a hole low down.
void RuleA1011(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.Width(), run.PenWidth());
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) >= (run.Width() - 1_px) * 307_fx) {
        const CPlace bayTop = leftSide.ExtremePixel(15);
        run.PushRatio(FromTop(run.ImageRect(), bayTop), run.Height());
    } else {
        run.PushUndefined();
    }
    const CImageRect lowerPart = run.Region(0_fx, 358_fx, 1024_fx, 1024_fx);
    const auto hole = ContourOf(run.Extreme(90)).LargestChildContourInRect(lowerPart);
    // Never false, `Pixels(hole.BoundingRect().Diagonal().Length()) > 2_px`: a hole's contour runs through the ink on
    // each side of its paper, so its box is at least three pixels each way and its diagonal three pixels long.
    run.PushFlag(hole && Pixels(hole.BoundingRect().Diagonal().Length()) > 2_px);
}

// Whether there are one or two pieces wider than a third of the width.
void RuleA1012(CDiffRun& run) {
    run.PushPair(Weights);
    const int pieces = run.CountContours(run.Width() * 307_fx);
    run.PushFlag(pieces == 1);
    run.PushFlag(pieces == 2);
}

// The number of pieces, and how far the top right lies right of the bottom right.
void RuleA1013(CDiffRun& run) {
    run.PushCount(run.CountContours(1_px));
    const CPlace upperRight = run.Extreme(run.TopHalf(), -30);
    const CPlace lowerRight = run.Extreme(run.BottomHalf(), 30);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.Height() - 1_px);
    run.PushPair(Weights);
}

// Of two pieces, how tall the upper is against the lower: two low ones of like height with the lower one reaching
// up into the lower half are the first reading, a short one over a tall one the second. Of one piece, how far in
// from the upper left a ray from the left meets it at half height.
void RuleA1015(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto lowerTop = run.Extreme(run.BottomHalf(), -90);
    if (!top.SameContour(bottom)) {
        const auto upper = ContourOf(top);
        const auto lower = ContourOf(bottom);
        const int upperHeight = upper.ContourHeight();
        const int lowerHeight = lower.ContourHeight();
        run.PushRatio(Pixels(upperHeight) + 1_px, Pixels(lowerHeight) + 1_px);
        if (Pixels(upper.OuterRect().Diagonal().Length()) > 3_px &&
            Pixels(lower.OuterRect().Diagonal().Length()) > 3_px) {
            if (Pixels(upperHeight) < run.Height() * 512_fx && Pixels(lowerHeight) < run.Height() * 512_fx &&
                Pixels(Abs(upperHeight - lowerHeight)) < run.Height() * 204_fx && bottom.SameContour(lowerTop))
                return run.FirstWins();
            if (Pixels(upperHeight) < run.Height() * 307_fx && Pixels(lowerHeight) > run.Height() * 614_fx)
                return run.SecondWins();
        }
    } else {
        run.PushUndefined();
    }
    if (top.SameContour(bottom)) {
        const auto upperLeft = run.Extreme(run.TopHalf(), -135);
        const auto middleLeft = run.HitFromLeft(512_fx);
        // Never false: the top and the bottom lie on one piece, which so crosses the middle row, and the ray along it
        // meets ink.
        if (middleLeft) {
            const CPlace upperLeftPlace = upperLeft;
            const CPlace middleLeftPlace = middleLeft;
            run.PushRatio(DeltaX(middleLeftPlace, upperLeftPlace), run.Width());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The proportions of the top piece and of the bottom piece when they differ, and of the whole.
void RuleA1016(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        PushProportions(run, ContourOf(top));
        PushProportions(run, ContourOf(bottom));
    }
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The proportions of a separate bottom piece, and how far the top lies right of the bottom.
void RuleA1018(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto lower = ContourOf(bottom);
        run.PushRatio(ContourWidth(lower), ContourHeight(lower));
    } else {
        run.PushUndefined();
    }
    const CPlace lowest = bottom;
    const CPlace highest = top;
    run.PushRatio(DeltaX(highest, lowest), run.Height() - 1_px);
    run.PushPair(Weights);
}

// The number of pieces wider than a third of the width.
void RuleA1020(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushCount(run.CountContours(run.Width() * 307_fx));
}

// How far the top stands above the base line in letter heights, the proportions of a separate bottom piece, and how
// far the top lies right of the bottom.
void RuleA1023(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CPlace highest = top;
    run.PushRatio(run.AboveBase(highest), run.LetterHeight());
    if (!top.SameContour(bottom)) {
        const auto lower = ContourOf(bottom);
        run.PushRatio(ContourWidth(lower), ContourHeight(lower));
    } else {
        run.PushUndefined();
    }
    const CPlace lowest = bottom;
    run.PushRatio(DeltaX(highest, lowest), run.Height() - 1_px);
    run.PushPair(Weights);
}

// The height of a separate top piece against that of the bottom piece.
void RuleA1024(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto upper = ContourOf(top);
        const auto lower = ContourOf(bottom);
        run.PushRatio(ContourHeight(upper), ContourHeight(lower));
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The proportions of a separate top piece, how far the bottom piece's right side swells, in italics the two pieces'
// heights, and the aspect ratio.
void RuleA1025(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto upper = ContourOf(top);
        PushProportions(run, upper);
        const auto lower = ContourOf(bottom);
        if (const auto rightSide = Between(lower.ExtremePixel(90), lower.ExtremePixel(-90)))
            run.PushRatio(rightSide.ChordDeviationPos(), run.Width());
        else
            run.PushUndefined();
        if (run.IsItalic())
            run.PushRatio(ContourHeight(upper) + 1_px, ContourHeight(lower) + 1_px);
    } else {
        if (run.IsItalic())
            run.PushUndefined();
        run.PushUndefined(2);
    }
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

// Where the bottom lies from the left, and the dents of both sides of a low bottom piece.
void RuleA1026(CDiffRun& run) {
    run.PushPair(RasterAndPairScore);
    const CPlace lowerRight = run.Extreme(80);
    run.PushRatio(run.FromInkLeft(lowerRight), run.Width());
    const CPlace lowerLeft = run.Extreme(100);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    const auto lower = run.ContourAt(90);
    if (lower && ContourHeight(lower) < run.Height() * 665_fx) {
        if (const auto leftSide = Between(lower.ExtremePixel(100), lower.ExtremePixel(-100)))
            run.PushRatio(leftSide.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
        if (const auto rightSide = Between(lower.ExtremePixel(-70), lower.ExtremePixel(70)))
            run.PushRatio(rightSide.HullDeviation(Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// How far the lower left lies below the upper left.
void RuleA1027(CDiffRun& run) {
    run.PushPair(RasterAndPairScore);
    const CPlace upperLeft = run.Extreme(-170);
    const CPlace lowerLeft = run.Extreme(170);
    run.PushRatio(DeltaY(lowerLeft, upperLeft), run.Height());
}

// How far the upper left lies below the upper right, and the deepest bay in the top between them.
void RuleA1028(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -160);
    const CPlace upperRightPlace = upperRight;
    const CPlace upperLeftPlace = upperLeft;
    run.PushRatio(DeltaY(upperLeftPlace, upperRightPlace), run.Height() - 1_px);
    PushTopBayBetween(run, upperLeft, upperRight);
    run.PushPair(DistancesThenWeights);
}

// Whether there is one piece, the tip of the upper left, and a bay in the left side.
void RuleA1029(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushFlag(run.CountContours(2_px) == 1);
    const auto upperLeft = run.Extreme(-100);
    if (const auto upperLeftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 100), upperLeft))
        run.PushRatio(upperLeftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto leftSide = Between(run.Extreme(100), run.Extreme(-95)))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {1009, RuleA1009, CFeatureCount(13).But(Font::Underline, 14)},
    {1010, RuleA1010, 5},
    {1011, RuleA1011, 10},
    {1012, RuleA1012, 6},
    {1013, RuleA1013, 6},
    {1014, RuleA1012, 6},  // the same as slot 1012
    {1015, RuleA1015, 6},
    {1016, RuleA1016, 10},
    {1017, Weights},
    {1018, RuleA1018, 6},
    {1019, Weights},  // the block of slot 540
    {1020, RuleA1020, 5},
    {1021, WeightsThenDistances},  // the block of slot 560
    {1022, WeightsThenDistances},  // the same as slot 1041
    {1023, RuleA1023, 7},
    {1024, RuleA1024, 5},
    {1025, RuleA1025, CFeatureCount(10).But(Font::Italic, 11)},
    {1026, RuleA1026, 7},
    {1027, RuleA1027, 4},
    {1028, RuleA1028, 9},
    {1029, RuleA1029, 10},
};

extern constexpr CDiffTable RulesA1009To1029 = Rows;

}  // namespace Draveth::Rules
