#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

// The aspect ratio, and where the top and the bottom lie against the base line, in letters.
void RuleA2749(CDiffRun& run) {
    run.PushPair(OmnifontDistanceScoreEachOmnifont);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber letterHeight = run.LetterHeight();
    run.PushRatio(run.Width() - 1_px, run.Height());
    run.PushFlag(Pixels(run.BaseRow() - rect.top - 1) < letterHeight * 768_fx);
    run.PushRatio(Pixels(run.BaseRow() - rect.bottom + 1), letterHeight);
    run.PushRatio(run.Height() - 2_px, letterHeight);
}

// The holes of a tall upper right piece, and the dents of the top and of the underside of the top half.
void RuleA2750(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect topHalf = run.TopHalf();
    const auto upperRight = run.Extreme(topHalf, -45);
    const auto upperLeft = run.Extreme(topHalf, -135);
    const auto lowerRight = run.Extreme(topHalf, 45);
    const auto lowerLeft = run.Extreme(topHalf, 135);
    const auto piece = ContourOf(upperRight);
    const auto top = Between(upperLeft, upperRight);
    const auto underside = Between(lowerRight, lowerLeft);
    run.PushHolesIfTall(piece, 716_fx, 3_px);
    run.PushNumber(DentRatio(top, pen));
    run.PushNumber(DentRatio(underside, pen));
    if (top && underside)
        run.PushRatio(underside.HullDeviation(Bend::Right) + top.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// A low bottom piece of its own is the second reading; otherwise the dent of the top.
void RuleA2751(CDiffRun& run) {
    const CImageRect topHalf = run.TopHalf();
    const auto upperRight = run.Extreme(topHalf, -30);
    const auto upperLeft = run.Extreme(topHalf, -150);
    const auto bottom = run.Extreme(90);
    if (!upperRight.SameContour(bottom)) {
        const auto bottomPiece = ContourOf(bottom);
        if (ContourHeight(bottomPiece) > 2_px && ContourHeight(bottomPiece) < run.Height() * 307_fx)
            return run.SecondWins();
    }
    run.PushNumber(DentRatio(Between(upperLeft, upperRight), run.Width()));
    run.PushPair(DistancesThenWeights);
}

// How high the lower left lies, and the bay of the right side.
void RuleA2752(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(run.FromInkBottom(run.Extreme(165)), run.Height());
    run.PushNumber(BayRatio(run.Outline(-70, 35), 180, run.Width()));
}

// How high the bottom of a deep bay in the left side lies.
void RuleA2753(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = run.Outline(130, -130);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > run.Width() * 215_fx)
        run.PushRatio(run.FromInkBottom(leftSide.ExtremePixel(10)), run.Height());
    else
        run.PushUndefined();
}

// The bay in the left side below the upper part.
void RuleA2754(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerUpperLeft = run.Extreme(run.Region(0_fx, 378_fx, 1024_fx, 1024_fx), -110);
    run.PushNumber(BayRatio(Between(run.Extreme(150), lowerUpperLeft), 0, run.Width()));
}

// The bay in a tall left side and how far its right lies below the top, and the width of the bottom.
void RuleA2755(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = run.Outline(130, -150);
    if (leftSide && BoxHeight(leftSide) > run.Height() * 512_fx) {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
        run.PushRatio(run.FromInkTop(leftSide.ExtremePixel(10)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    if (const auto bottom = run.Outline(21, 150))
        run.PushRatio(DeltaX(bottom.ExtremePixel(77), bottom.ExtremePixel(100)), run.PenWidth());
    else
        run.PushUndefined();
}

// How the top bends from its chord, whether the upper left piece is a low mark above the lower right piece, and the
// number of pieces.
void RuleA2756(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.ChordDeviationPos() - top.ChordDeviationNeg(), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(60);
    if (upperLeft.SameContour(lowerRight)) {
        run.PushUndefined();
    } else {
        const auto mark = ContourOf(upperLeft);
        const auto body = ContourOf(lowerRight);
        run.PushFlag(ContourHeight(mark) >= 3_px && ContourHeight(mark) < run.Height() * 307_fx &&
                     DeltaY(body.ExtremePixel(-90), mark.ExtremePixel(90)) > 0_fx);
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// The bay of the left side, the holes of a tall upper left piece, and how far its middle hole keeps from the bottom of
// that bay.
void RuleA2757(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -150);
    const auto lowerUpperLeft = run.Extreme(run.BottomHalf(), -150);
    const auto leftSide = Between(lowerUpperLeft, upperLeft);
    const auto piece = ContourOf(upperLeft);
    run.PushNumber(BayRatio(leftSide, 0, run.Width()));
    run.PushHolesIfTall(piece, 716_fx, 3_px);
    const auto hole = piece.LargestChildContourInRect(run.Region(0_fx, 256_fx, 1024_fx, 890_fx));
    const auto bay = leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
    if (hole && leftSide && bay)
        run.PushRatio(hole.DistanceToPoint(CPlace(bay)), 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Where the bottom left lies against the lower left. Italic has no score.
void RuleA2758(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto bottomLeft = run.Extreme(100);
    run.PushRatio(DeltaX(bottomLeft, lowerLeft), run.Width());
    run.PushRatio(DeltaY(bottomLeft, lowerLeft), run.Width());
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2749, RuleA2749, 8},  {2750, RuleA2750, 11},
    {2751, RuleA2751, 8},  {2752, RuleA2752, 7},
    {2753, RuleA2753, 8},  {2754, RuleA2754, 8},
    {2755, RuleA2755, 10}, {2756, RuleA2756, 7},
    {2757, RuleA2757, 10}, {2758, RuleA2758, CFeatureCount(6).But(Font::Italic, 0)},
};
extern constexpr CDiffTable RulesA2749To2758 = Rows;

}  // namespace Draveth::Rules
