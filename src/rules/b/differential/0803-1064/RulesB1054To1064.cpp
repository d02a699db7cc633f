#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far the upper right's piece lies from the image's upper right corner, in pens.
void RuleB1054(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterWeight, RasterDistance});
    const auto piece = run.ContourAt(-30);
    run.PushRatio(piece.DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.PenWidth());
}

// How much higher the lower right lies than the lower left, in heights, and the bay from above in the bottom, in
// heights and widths.
void RuleB1055(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto lowerRight = run.Extreme(45);
    const auto bottom = Between(lowerRight, lowerLeft);
    run.PushRatio(DeltaY(lowerRight, lowerLeft), run.Height());
    run.PushNumber(ConcavityRatio(bottom, -90, run.Height()));
    run.PushNumber(OpeningRatio(bottom, -90, run.Width()));
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance, RasterPairDistance} + Weights);
}

// How far the bottom lies below the base line, in heights.
void RuleB1056(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    run.PushPair(OmnifontPairScore);
    run.PushRatio(Pixels(CPlace(bottom).Y() - run.BaseRow()), run.Height());
    run.PushPair(Weights);
}

// The bay from above in the bottom, and where the left side's bay from the left ends in the left half, how far above
// the middle its tip lies and how deep it is, in heights.
void RuleB1057(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto lowerLeft = run.Extreme(135);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const CFixedNumber innerHeight = run.Height() - 1_px;
    run.PushNumber(ConcavityRatio(bottom, -90, innerHeight));
    if (leftSide && CPlace(leftSide.ExtremePixel(0)).X() < CPlace(run.Center()).X()) {
        const auto tip = leftSide.ConcavityPixel(180, Bend::Right);
        if (tip)
            run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(tip).Y()), innerHeight);
        else
            run.PushUndefined();
        run.PushRatio(leftSide.MaxConcavityDepth(180), innerHeight);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// Where the lower left lies against the base line; the holes of the lower right's piece; the flatness, slope and
// width of the bottom's top; the bay from below beside a stroke crossed from the left; and where a piece lies behind
// the stroke, the gap to it and the bay from below in the bottom, in pens.
void RuleB1060(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto bottom = Between(lowerRight, lowerLeft);
    run.PushRatio(Pixels(run.BaseRow() - CPlace(lowerLeft).Y()), pen);
    run.PushCount(ContourOf(lowerRight).HoleCount(run.Height() * 153_fx));
    if (bottom) {
        const auto leftHigh = bottom.ExtremePixel(-100);
        const auto rightHigh = bottom.ExtremePixel(-80);
        run.PushFlag(BoxHeight(bottom) < run.Height() * 51_fx);
        run.PushRatio(DeltaY(rightHigh, leftHigh), pen);
        run.PushRatio(DeltaX(rightHigh, leftHigh), run.Width());
    } else {
        run.PushUndefined(3);
    }

    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto exit = run.Exit(ray);
    const auto hit = run.Hit(ray);
    if (hit && CPlace(hit).X() < CPlace(run.Center()).X())
        run.PushNumber(ConcavityRatio(Between(lowerLeft, hit), 90, pen));
    else
        run.PushUndefined();

    if (bottom && exit && !lowerRight.SameContour(exit)) {
        if (BoxHeight(bottom) < pen * 819_fx)
            run.PushRatio(bottom.DistanceToContourOf(ContourOf(exit)).LengthFixed() + 1_px, pen);
        else
            run.PushUndefined();
        run.PushRatio(bottom.MaxConcavityDepth(-90), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Distances + OmnifontPairScore);
}

// The holes of the upper corners' pieces deeper than a few pixels, counting a piece once, with a size of its own.
int HolesOfUpperCorners(const CContourPixel& upperLeft, const CConnectedContour& leftPiece,
                        const CContourPixel& upperRight, CFixedNumber size) {
    const int leftHoles = leftPiece.HoleCount(size);
    if (upperLeft.SameContour(upperRight))
        return leftHoles;
    return leftHoles + ContourOf(upperRight).HoleCount(size);
}

// The holes of the upper corners' pieces, and the bay from above in the top, in heights.
void RuleB1061(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-150);
    const auto upperRight = run.Extreme(-30);
    const auto leftPiece = ContourOf(upperLeft);
    const auto top = Between(upperLeft, upperRight);
    run.PushCount(HolesOfUpperCorners(upperLeft, leftPiece, upperRight, run.Height() * 153_fx));
    run.PushNumber(ConcavityRatio(top, -90, run.Height()));
    run.PushPair(Weights);
}

// The holes of the upper corners' pieces, every hole in bold type.
void RuleB1062(CDiffRun& run) {
    const CFixedNumber size = run.IsBold() ? 0_fx : run.Height() * 153_fx;
    const auto upperLeft = run.Extreme(-150);
    const auto leftPiece = ContourOf(upperLeft);
    const auto upperRight = run.Extreme(-30);
    run.PushCount(HolesOfUpperCorners(upperLeft, leftPiece, upperRight, size));
    run.PushPair(Weights);
}

// How much higher the lower left lies than the lower right, in heights; the distances too in normal type.
void RuleB1063(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto bottomLeft = run.Extreme(run.LeftHalf(), 90);
    run.PushRatio(DeltaY(lowerRight, bottomLeft), run.Height());
    if (run.IsNormal())
        run.PushPair(DistancesThenWeights);
    else
        run.PushPair(Weights);
}

// How far the top's ends reach beyond the upper corners, in pens; upper corners on one piece and top ends on others
// are the second reading. Then whether each end is on its corner's piece, and the pieces longer than three pixels.
void RuleB1064(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto rightOfTop = run.Extreme(run.TopHalf(), 0);
    const auto leftOfTop = run.Extreme(run.TopHalf(), 180);
    run.PushRatio(DeltaX(rightOfTop, upperRight), run.PenWidth());
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.PenWidth());
    if (!upperRight.SameContour(rightOfTop) && !upperLeft.SameContour(leftOfTop) && upperRight.SameContour(upperLeft))
        return run.SecondWins();
    run.PushFlag(upperRight.SameContour(rightOfTop));
    run.PushFlag(upperLeft.SameContour(leftOfTop));
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1054, RuleB1054, 4},
    {1055, RuleB1055, 10},
    {1056, RuleB1056, 6},
    {1057, RuleB1057, 10},
    {1058, DistancesThenWeightsWithoutContour},  // module B's 586
    {1059, {OmnifontDistance, RasterDistance, OmnifontPairScore, RasterWeight}},
    {1060, RuleB1060, 12},
    {1061, RuleB1061, 6},
    {1062, RuleB1062, 5},
    {1063, RuleB1063, CFeatureCount(5).But(Font::Normal, 8)},
    {1064, RuleB1064, 12},
};

extern constexpr CDiffTable RulesB1054To1064 = Rows;

}  // namespace Draveth::Rules
