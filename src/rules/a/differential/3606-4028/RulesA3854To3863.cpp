#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How deep the deepest bay from above in the top is, in the top's width and a pixel.
void PushTopBay(CDiffRun& run, const CSingleContourPart& top) {
    run.PushRatio(top.MaxConcavityDepth(90), BoxWidth(top) + 1_px);
}

}  // namespace

// How wide a low top piece is, in the width and in pen widths.
void RuleA3854(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topPiece = ContourOf(run.Extreme(-90));
    if (BoxHeight(topPiece) < 307_fx * run.Height()) {
        run.PushRatio(BoxWidth(topPiece), run.Width());
        run.PushRatio(BoxWidth(topPiece), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The bay in the top.
void RuleA3855(CDiffRun& run) {
    if (const auto top = Between(run.Extreme(-120), run.Extreme(-60)))
        PushTopBay(run, top);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How many deep tips the right side has, and the bay from below in it.
void RuleA3856(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(-60), run.Extreme(60))) {
        run.PushCount(rightSide.ConcavityCount(0, 204_fx * run.Width(), Bend::Right));
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
}

// How far the two halves of the underside of an upper piece apart from the bottom one swell out of their chords.
void RuleA3857(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        if (const auto underside = Between(upperRight, upperLeft)) {
            const auto lowest = underside.ExtremePixel(90);
            const auto rightHalf = Between(upperRight, lowest);
            const auto leftHalf = Between(lowest, upperLeft);
            if (rightHalf && leftHalf)
                run.PushRatio(rightHalf.ChordDeviationNeg() + leftHalf.ChordDeviationNeg(),
                              BoxHeight(underside) + 1_px);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// As the rule of slot 3857; an italic gives no score.
void RuleA3859(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    RuleA3857(run);
}

// The bay in the top and how wide it opens.
void RuleA3860(CDiffRun& run) {
    if (const auto top = Between(run.Extreme(-120), run.Extreme(-60))) {
        PushTopBay(run, top);
        run.PushRatio(Pixels(top.MaxConcavityOpening(90)), BoxWidth(top) + 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How far the left side of a tall bottom piece apart from the top sinks below its chord between rays from the right
// at a fifth and four fifths of the piece's height.
void RuleA3863(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else if (const auto lowerPiece = ContourOf(bottom); ContourHeight(lowerPiece) > 512_fx * run.Height()) {
        const CImageRect outer = lowerPiece.OuterRect();
        const auto upperHit = run.Hit(outer.PointAtFraction(1024_fx, 204_fx), 180);
        const auto lowerHit = run.Hit(outer.PointAtFraction(1024_fx, 819_fx), 180);
        if (const auto side = Between(upperHit, lowerHit))
            run.PushRatio(side.ChordDeviationPos(), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {3854, RuleA3854, 9},
    {3855, RuleA3855, 5},
    {3856, RuleA3856, 9},
    {3857, RuleA3857, 5},
    {3858, CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance, RasterPairDistance}},
    {3859, RuleA3859, 5},
    {3860, RuleA3860, 9},
    {3861, DistancesThenWeightsWithoutContour},
    {3862, RasterAndPairScore},
    {3863, RuleA3863, 5},
};

extern constexpr CDiffTable RulesA3854To3863 = Rows;

}  // namespace Draveth::Rules
