#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Whether there is a tall upper hole.
void RuleA998(CDiffRun& run) {
    run.PushPair(Weights);
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole && ContourHeight(hole) > 378_fx * run.Height());
}

// A bay in the right side.
void RuleA1001(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(-45), run.Extreme(45)))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// A lower right piece with a hole is the first reading; bold type has no score.
void RuleA1002(CDiffRun& run) {
    if (run.IsBold())
        return run.NoScore();
    if (run.ContourAt(80).HoleCount(1_px) >= 1)
        return run.FirstWins();
}

// A lower right piece with a hole is the first reading; otherwise only bold type has something to say.
void RuleA1003(CDiffRun& run) {
    if (run.ContourAt(80).HoleCount(1_px) >= 1)
        return run.FirstWins();
    if (run.IsBold())
        run.PushPair(Weights);
}

// A bay in the right side, and how far the bottom lies below the base line.
void RuleA1004(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    const auto bottom = run.Extreme(90);
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(CPlace(bottom).Y() - run.BaseRow()), run.Height());
    run.PushPair(Weights);
}

// A notch in the top, and the level of a deep bay in a left side that has no notch at its foot.
void RuleA1005(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(run.TopHalf(), 80);
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 2_px && leftSide.ConcavityDepth(-90, Bend::Left) <= 1_px) {
        const CPlace bay = leftSide.ConcavityPixel(0, Bend::Left);
        run.PushRatio(DeltaY(run.Center(), bay), run.Height() - 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {995, Weights},  // the block of slot 540
    {996, Weights},  // the block of slot 540
    {997, Weights},
    {998, RuleA998, 5},
    {999, Weights},   // the block of slot 540
    {1000, Weights},  // the same as slot 997
    {1001, RuleA1001, 5},
    {1002, RuleA1002, 0},
    {1003, RuleA1003, CFeatureCount(0).But(Font::Bold, 4), Sight::Blind},
    {1004, RuleA1004, 6},
    {1005, RuleA1005, 6},
    {1006, Weights},               // the block of slot 540
    {1007, DistancesThenWeights},  // the block of slot 496
    {1008, DistancesThenWeights},  // the same as slot 981
};

extern constexpr CDiffTable RulesA0995To1008 = Rows;

}  // namespace Draveth::Rules
