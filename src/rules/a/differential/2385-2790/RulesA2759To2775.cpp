#include <cstdint>
#include <cstdlib>

#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

namespace {

/// Whether the top piece is a low mark of its own whose bottom lies above the top of a tall bottom piece, or level
/// with it where `levelCounts`.
bool IsLowMarkOverBody(const CDiffRun& run, bool levelCounts) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom))
        return false;
    const auto mark = ContourOf(top);
    const auto body = ContourOf(bottom);
    const auto bodyTop = body.ExtremePixel(-90);
    const auto markBottom = mark.ExtremePixel(90);
    if (!(ContourHeight(mark) >= 2_px && ContourHeight(mark) < run.Height() * 409_fx &&
          ContourHeight(body) > run.Height() * 512_fx))
        return false;
    const CFixedNumber gap = DeltaY(bodyTop, markBottom);
    return levelCounts ? gap >= 0_fx : gap > 0_fx;
}

}  // namespace

// The dent of the top between the upper corners.
void RuleA2761(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto upperRight = run.Extreme(run.RightHalf(), -45);
    run.PushNumber(DentRatio(Between(upperLeft, upperRight), run.Width() - 1_px));
    run.PushPair(Weights);
}

// The bay of a low bottom.
void RuleA2764(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto bottom = run.Outline(70, 110);
    if (bottom && BoxHeight(bottom) < run.Height() * 307_fx)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// How far the upper right lies right of the bottom left.
void RuleA2767(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(DeltaX(run.Extreme(-70), run.Extreme(110)), run.PenWidth());
}

// How high the right of the lower part lies.
void RuleA2768(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerRight = run.Extreme(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx), 5);
    run.PushRatio(run.FromInkBottom(lowerRight), run.Height());
}

// The bay of the lower left, where the bottom right lies against the bottom left, the dents of the lower right and the
// descent below the base line; a wide top that bends from its hull more than the stroke of the upper part is wide has
// no score.
void RuleA2769(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerTop = run.Extreme(run.BottomHalf(), -100);
    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const auto bottomRight = run.Extreme(run.RightHalf(), 80);
    run.PushNumber(ConcavityRatio(Between(bottomLeft, lowerTop), 180, pen));
    run.PushRatio(DeltaY(bottomRight, bottomLeft), pen);
    run.PushPair(WeightsThenDistances);
    run.PushNumber(DentRatio(Between(run.Extreme(70), lowerTop), run.Width(), 1024_fx));
    run.PushRatio(Pixels(run.ImageRect().bottom - run.BaseRow()), run.Height());
    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 358_fx);
    const auto top = Between(run.Extreme(upperPart, -150), run.Extreme(upperPart, -10));
    if (top && BoxWidth(top) > 5_px &&
        top.HullDeviation(Bend::Right) > run.PenWidthInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx)) * 645_fx)
        return run.NoScore();
}

// How far the bottom lies above the base line.
void RuleA2770(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.AboveBase(run.Extreme(90)), run.Height());
}

// A low mark over a tall body is the second reading; otherwise the bay of the low stroke.
void RuleA2771(CDiffRun& run) {
    if (IsLowMarkOverBody(run, false))
        return run.SecondWins();
    const CImageLine ray = run.RayFromLeft(716_fx);
    run.PushNumber(ConcavityRatio(Between(run.Exit(ray), run.Hit(ray)), 180, run.Height()));
    run.PushPair(DistancesThenWeights);
}

// Where the stroke that a ray from the left meets lies against the upper left and the lower left; two low marks over a
// tall body are the second reading.
void RuleA2772(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto lowerLeft = run.Extreme(120);
    const auto stroke = run.HitFromLeft(409_fx);
    if (stroke) {
        run.PushRatio(DeltaX(stroke, upperLeft), run.Width());
        run.PushRatio(DeltaX(stroke, lowerLeft), run.Width());
    } else {
        run.PushUndefined(2);
    }
    if (!upperLeft.SameContour(lowerLeft) && !upperRight.SameContour(lowerLeft)) {
        const auto leftMark = ContourOf(upperLeft);
        const auto rightMark = ContourOf(upperRight);
        const auto body = ContourOf(lowerLeft);
        const CFixedNumber height = run.Height();
        if (ContourHeight(leftMark) >= 2_px && ContourHeight(leftMark) < height * 337_fx &&
            ContourHeight(rightMark) >= 2_px && ContourHeight(rightMark) < height * 337_fx &&
            ContourHeight(body) >= height * 614_fx && DeltaY(body.ExtremePixel(-90), leftMark.ExtremePixel(90)) > 0_fx)
            return run.SecondWins();
    }
    run.PushPair(DistancesThenWeights);
}

// How unevenly the ink is shared between the lower and the upper half. Images lower than five pixels have no score.
void RuleA2773(CDiffRun& run) {
    if (run.Height() < 5_px)
        return run.NoScore();
    const int64_t lowerInk = run.BlackPixelCount(run.BottomHalf());
    const int64_t upperInk = run.BlackPixelCount(run.TopHalf());
    // Reckoned on the counts themselves: as fixed numbers the difference would overflow on a large character.
    Check(lowerInk + upperInk != 0);
    const int64_t share = std::llabs(lowerInk - upperInk) * 1024 / (lowerInk + upperInk);
    run.PushNumber(CFixedNumber::FromRaw(static_cast<int32_t>(share)));
    run.PushPair(WeightsThenDistances);
}

// A low mark over a tall body is the second reading; otherwise, for a character in one piece, the bay in the right of
// the top half.
void RuleA2774(CDiffRun& run) {
    if (IsLowMarkOverBody(run, true))
        return run.SecondWins();
    if (run.Extreme(-90).SameContour(run.Extreme(90))) {
        const auto rightSide = Between(run.Extreme(run.TopHalf(), -60), run.Extreme(run.TopHalf(), 80));
        run.PushNumber(ConcavityRatio(rightSide, 180, run.Width()));
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// A low mark over a tall body is the second reading; otherwise, for a character in one piece, the bay in the left of
// the top half.
void RuleA2775(CDiffRun& run) {
    if (IsLowMarkOverBody(run, true))
        return run.SecondWins();
    if (run.Extreme(-90).SameContour(run.Extreme(90))) {
        const auto leftSide = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.TopHalf(), -120));
        run.PushNumber(ConcavityRatio(leftSide, 0, run.Width()));
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2759, DistancesThenWeights}, {2760, DistancesThenOwnRaster}, {2761, RuleA2761, 5},
    {2762, CPairBlock()},         {2763, DistancesThenOwnRaster}, {2764, RuleA2764, 7},
    {2765, DistancesThenWeights}, {2766, DistancesThenWeights},   {2767, RuleA2767, 8},
    {2768, RuleA2768, 8},         {2769, RuleA2769, 11},          {2770, RuleA2770, 5},
    {2771, RuleA2771, 8},         {2772, RuleA2772, 9},           {2773, RuleA2773, 8},
    {2774, RuleA2774, 8},         {2775, RuleA2775, 5},
};
extern constexpr CDiffTable RulesA2759To2775 = Rows;

}  // namespace Draveth::Rules
