#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The notch in the lower right, the slants of the upper left and the lower right corners, and how far the lower
// right reaches past the lower left.
void RuleA1626(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto rightBottom = run.Extreme(run.RightHalf(), 45);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);
    const auto bottom = Between(rightBottom, leftBottom);
    if (bottom && bottom.MaxConcavityDepth(-90) > Min(pen, 4_px)) {
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height() - 1_px);
        run.PushRatio(Pixels(bottom.MaxConcavityOpening(-90)), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }

    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(leftTop, topLeft), run.Width());
    run.PushRatio(DeltaY(topLeft, leftTop), run.Width());

    const auto rightLow = run.Extreme(run.RightHalf(), 80);
    const CImageRect lowerBand =
        CImageRect::FromPoints(rect.LeftSide().PointAt(614_fx), CImagePoint{rect.right, rect.bottom});
    const auto lowRight = run.Extreme(lowerBand, 10);
    run.PushRatio(DeltaX(lowRight, rightLow), run.Width());
    run.PushRatio(DeltaY(rightLow, lowRight), run.Width());

    const auto rightLowLeft = run.Extreme(run.RightHalf(), 135);
    const auto leftLowRight = run.Extreme(run.LeftHalf(), 45);
    run.PushRatio(DeltaX(rightLowLeft, leftLowRight), run.Width());
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterDistance} + Weights);
}

// Where the bay from the left in the right side lies and how deep it is, the bays of the left side, the width of the
// top left and how far in from the right the top right lies.
void RuleA1628(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide) {
        const auto highLeft = rightSide.ExtremePixel(-170);
        run.PushRatio(Pixels(CPlace(highLeft).Y() - rect.top - 1), run.Height());
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto topLeft = Between(run.Extreme(-120), run.Extreme(-65));
    if (topLeft)
        run.PushRatio(BoxWidth(topLeft), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(-70)).X()), run.Width());
}

// The holes of the piece at the top right, how far in from the right the top right lies, and the bay from the right in
// a tall enough top.
void RuleA1629(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CImageRect rect = run.ImageRect();
    const CConnectedContour piece = run.ContourAt(-50);
    run.PushCount(piece.HoleCount(1024_fx));
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(-70)).X()), run.Width());
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && BoxHeight(top) > 153_fx * run.Height())
        run.PushRatio(top.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The proportions of the piece at the top, when it is low.
void RuleA1630(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(-90);
    if (ContourHeight(piece) < 512_fx * run.Height())
        run.PushRatio(ContourHeight(piece), Max(ContourWidth(piece), 1_px));
    else
        run.PushUndefined();
}

// The bay from the left in the right side.
void RuleA1632(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto rightSide = Between(run.Extreme(-35), run.Extreme(55));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How the top bulges against how it sags, and how far the top lies right of the bottom.
void RuleA1633(CDiffRun& run) {
    const auto top = Between(run.Extreme(-135), run.Extreme(-45));
    if (top)
        run.PushRatio(top.ChordDeviationNeg() - top.ChordDeviationPos(), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(80)), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The dent of the right side, where a bay from the right in the left side lies, the slant of the upper right corner;
// for an italic or bold face the lower right, the notch under it and, bold, how far the hole below lies from the
// right; for bold, how near a bay from the left in the right side comes to the upper hole, and its opening.
void RuleA1634(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-45), run.Extreme(45));
    if (rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto leftSide = Between(run.Extreme(90), run.Extreme(-90));
    const CImagePoint centre = run.Center();
    CContourPixel bayBottom;
    if (leftSide)
        bayBottom = leftSide.ConcavityPixel(0, Bend::Left);
    if (leftSide && bayBottom && leftSide.ConcavityDepth(0, Bend::Left) > 512_fx * run.PenWidth())
        run.PushRatio(DeltaY(centre, bayBottom), run.Height());
    else
        run.PushUndefined();

    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);

    if (run.IsItalic() || run.IsBold()) {
        const auto lowRight = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), 0);
        const CConnectedContour lowerHole =
            ContourOf(run.Extreme(90)).LargestChildContourInRect(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx));
        const auto lowerRight = Between(lowRight, run.Extreme(110));
        run.PushRatio(DeltaX(lowRight, run.Extreme(70)), run.Width());
        if (lowerRight && lowerHole)
            run.PushRatio(lowerRight.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
        if (lowerRight && lowerHole && run.IsBold())
            run.PushRatio(Pixels(CPlace(run.Extreme(35)).X() - lowerHole.BoundingRect().right), run.PenWidth());
        else
            run.PushUndefined();
    }

    if (run.IsBold() && run.PenWidth() > 256_fx * run.Width()) {
        const CConnectedContour upperHole =
            ContourOf(run.Extreme(-100)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx));
        if (upperHole && rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 1_px) {
            const auto bayBottomOnRight = rightSide.ConcavityPixel(180, Bend::Left);
            run.PushRatio(upperHole.DistanceToPoint(CPlace(bayBottomOnRight)), run.PenWidth());
            run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.PenWidth());
            return;
        }
    }
    run.PushUndefined(2);
}

constexpr CDiffSlot Rows[] = {
    {1626, RuleA1626, 14},
    {1627, WithoutRaster(DistancesThenWeights)},
    {1628, RuleA1628, 12},
    {1629, RuleA1629, 9},
    {1630, RuleA1630, 8},
    {1631, DistancesThenWeights},
    {1632, RuleA1632, 6},
    {1633, RuleA1633, 9},
    {1634, RuleA1634, CFeatureCount(13).But(Font::Italic, 16).But(Font::Bold, 16)},
};

extern constexpr CDiffTable RulesA1626To1634 = Rows;

}  // namespace Draveth::Rules
