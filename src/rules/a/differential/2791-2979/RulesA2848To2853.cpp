#include "StrokeFromLeft.h"
#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

// The upper right piece or stroke, how far the upper right reaches out beyond the middle right, and where a short
// upper right piece turns, with the notch in its top.
void RuleA2848(CDiffRun& run) {
    PushUpperRightPiece(run);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperRightmost = run.Extreme(run.Rows(0_fx, 583_fx), 0);
    const auto middleRightmost = run.Extreme(run.Rows(604_fx, 716_fx), 0);
    if (upperRightmost && middleRightmost)
        run.PushRatio(DeltaX(upperRightmost, middleRightmost), run.Width());
    else
        run.PushUndefined();

    const auto piece = ContourOf(run.Extreme(-30));
    const auto top = Between(piece.ExtremePixel(-150), piece.ExtremePixel(-70));
    if (ContourHeight(piece) < run.Height() * 358_fx && ContourWidth(piece) < run.Width() * 665_fx &&
        ContourWidth(piece) > run.Width() * 153_fx && top) {
        const CImageRect box = piece.BoundingRect();
        run.PushRatio(FromLeft(box, piece.ExtremePixel(120)), run.Width());
        run.PushRatio(FromLeft(box, piece.ExtremePixel(-120)), run.Width());
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), 1024_fx);
    } else {
        run.PushUndefined(3);
    }
}

// Whether the upper left has an outline, the width of the stroke that a ray from the right meets, the bay of the
// upper left and how far its upper right lies inside, and how much lower the lower left lies than the lower right.
void RuleA2849(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 358_fx), 110), run.Extreme(-100));
    run.PushFlag(static_cast<bool>(upperLeft));
    const auto exit = run.ExitFromRight(665_fx);
    if (exit)
        run.PushRatio(DeltaX(exit, run.Extreme(run.Columns(307_fx, 1024_fx), -105)), run.PenWidth());
    else
        run.PushUndefined();
    if (upperLeft) {
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Left), run.Width());
        run.PushRatio(run.FromInkLeft(upperLeft.ExtremePixel(45)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaY(run.Extreme(100), run.Extreme(run.Columns(512_fx, 1024_fx), 77)), run.Height());
}

// The stroke that a low ray from the left meets, and the bay below it, where a deep bay opening to the left of the
// middle is the first reading; a bay in a wide upper left stretch beside a short upper right piece; and the bay of the
// lower left side.
void RuleA2850(CDiffRun& run) {
    const CStrokeFromLeft stroke = PushStrokeFromLeft(run, 716_fx);
    const auto& below = stroke.below;
    if (!stroke.meetsStroke) {
        run.PushUndefined(3);
    } else if (!below) {
        run.PushUndefined(2);
    } else if (below.MaxConcavityDepth(180) >= run.PenWidth() * 716_fx &&
               DeltaX(run.Center(), below.ExtremePixel(0)) > 0_fx) {
        return run.FirstWins();
    } else {
        run.PushRatio(below.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(FromLeft(below.BoundingRect(), below.ExtremePixel(117)), run.PenWidth());
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});

    const auto upperRightPiece = ContourOf(run.Extreme(-35));
    const auto upperLeftPiece = ContourOf(run.Extreme(-150));
    const CImageRect leftBox = upperLeftPiece.BoundingRect();
    const auto upperLeftTop =
        Between(upperLeftPiece.ExtremePixel(-110),
                upperLeftPiece.ExtremePixelInRect(-10, leftBox.SubRect(0_fx, 0_fx, 1024_fx, 716_fx)));
    if (!upperRightPiece.SameContour(upperLeftPiece) && ContourHeight(upperRightPiece) < run.Height() * 358_fx &&
        upperLeftTop && BoxWidth(upperLeftTop) > run.Width() * 512_fx &&
        BoxHeight(upperLeftTop) < run.Height() * 512_fx) {
        run.PushRatio(upperLeftTop.ConcavityDepth(180, Bend::Left), run.Width());
        run.PushRatio(upperLeftTop.ConcavityDepth(180, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }

    const auto leftSide = Between(run.Extreme(150), run.Extreme(-170));
    if (leftSide) {
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The bay of the right side below its leftmost top, the notch of the bottom, and whether the right is a short piece.
void RuleA2851(CDiffRun& run) {
    run.PushPair(
        {OmnifontPairScore, ContourDistance, OmnifontPairScore, OmnifontWeight, SecondRasterWeight, ContourWeight});
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    if (rightSide) {
        const auto lowerRightSide = Between(rightSide.ExtremePixel(-170), run.Extreme(50));
        if (lowerRightSide)
            run.PushRatio(lowerRightSide.ConcavityDepth(180, Bend::Left), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto bottom = Between(run.Extreme(50), run.Extreme(150));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightPiece = ContourOf(run.Extreme(run.Columns(716_fx, 1024_fx), -70));
    run.PushFlag(ContourHeight(rightPiece) / run.Height() < 307_fx);
}

// The level of a bay in the upper left side and its depth, how far the lower right reaches out beyond the top's right
// end, and how low the top of the left quarter lies, in pens.
void RuleA2852(CDiffRun& run) {
    run.PushPair(WithoutRaster(Distances) + CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight,
                                                       SecondRasterWeight, ContourWeight});
    const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 665_fx), 130),
                                  run.Extreme(run.Region(0_fx, 0_fx, 563_fx, 1024_fx), -100));
    const auto bay = leftSide ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
    if (leftSide && bay && BoxHeight(leftSide) < run.Height() * 716_fx) {
        run.PushRatio(FromTop(run.ImageRect(), bay), run.PenWidth());
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), 1024_fx);
    } else {
        run.PushUndefined(2);
    }
    const auto lowerRight = run.Extreme(run.Rows(0_fx, 665_fx), 30);
    const auto topRight = run.Extreme(run.Rows(0_fx, 174_fx), -15);
    if (lowerRight && topRight)
        run.PushRatio(DeltaX(topRight, lowerRight), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(run.Extreme(run.Columns(0_fx, 256_fx), -100)), run.PenWidth());
}

// Whether the upper and the lower left lie on one piece, the bay between them, and the pieces.
void RuleA2853(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    run.PushFlag(upperLeft.SameContour(lowerLeft));
    if (upperLeft.SameContour(lowerLeft)) {
        const auto leftSide = Between(lowerLeft, upperLeft);
        if (leftSide)
            run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2848, RuleA2848, 12}, {2849, RuleA2849, 10}, {2850, RuleA2850, 11},
    {2851, RuleA2851, 9},  {2852, RuleA2852, 11}, {2853, RuleA2853, 10},
};
extern constexpr CDiffTable RulesA2848To2853 = Rows;

}  // namespace Draveth::Rules
