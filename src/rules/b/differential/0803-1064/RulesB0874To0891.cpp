#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftRayStrokes.h"

namespace Draveth::Rules {

DiffRule RuleA2076, RuleA2078, RuleA2081, RuleA2083, RuleA2085, RuleA2086, RuleA2089, RuleA2092, RuleA2093, RuleA2094,
    RuleA2095, RuleA2097;

// The width of the stroke that a ray from the left meets at the middle against that of the one it meets low down, and
// the bays between the two.
void RuleB874(CDiffRun& run) {
    PushLeftStrokeWidthsAndBaysBetween(run, 512_fx, 819_fx);
    run.PushPair(DistancesThenWeights);
}

// How far the top lies right of where a low ray from the left meets the ink.
void RuleB875(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    if (const auto lowEntry = run.HitFromLeft(768_fx))
        run.PushRatio(DeltaX(top, lowEntry), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The upper piece of a character in two: a flat one, or a short one whose right end hangs low, is the first reading.
// Otherwise where its ink lies and how far its right end hangs. Italic has no score.
void RuleB879(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto top = run.Extreme(-100);
    const auto lowerLeft = run.Extreme(120);
    if (top.SameContour(lowerLeft)) {
        run.PushUndefined(2);
        return run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance});
    }
    const auto upperPiece = ContourOf(top);
    const CImageRect outer = upperPiece.OuterRect();
    if (Height(outer) - 1_px <= 2_px)
        return run.FirstWins();
    run.PushRatio(DeltaY(run.InkCentre(outer), outer.Center()), run.PenWidth());
    const auto lowerPiece = ContourOf(lowerLeft);
    // Never false: a piece's height counts its rows of pixels, at least one.
    if (ContourHeight(upperPiece) < 512_fx * ContourHeight(lowerPiece) && ContourHeight(upperPiece) > 0_fx) {
        const CFixedNumber hang = DeltaY(upperPiece.ExtremePixel(5), top);
        if (hang >= 512_fx * ContourHeight(upperPiece))
            return run.FirstWins();
        run.PushRatio(hang, ContourHeight(upperPiece));
    } else {
        run.PushUndefined();
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance});
}

// Whether a low piece lies above the rest; for one piece, the gap of the upper corners and the bays of a ray from the
// left (the gap in bold only); and the stroke that a low ray from the right meets.
void RuleB883(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const bool isOnePiece = top.SameContour(bottom);
    if (isOnePiece)
        run.PushFlag(false);
    else
        run.PushFlag(ContourHeight(ContourOf(top)) < 307_fx * run.Height());
    if (isOnePiece) {
        const CImageLine ray = run.RayFromLeft(337_fx);
        const auto entry = run.Hit(ray);
        const auto exit = run.Exit(ray);
        if (run.IsBold()) {
            const auto upperLeft = Between(entry, run.Extreme(-135));
            const auto upperRight = Between(run.Extreme(-45), exit);
            if (upperLeft && upperRight)
                run.PushRatio(upperLeft.DistanceTo(upperRight).LengthFixed(), run.PenWidth());
            else
                run.PushUndefined();
        }
        if (const auto stroke = Between(entry, exit))
            run.PushRatio(stroke.MaxConcavityDepth(0) + stroke.MaxConcavityDepth(180), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(run.IsBold() ? 2 : 1);
    }
    const CImageLine lowRay = run.RayFromRight(716_fx);
    const auto lowEntry = run.Hit(lowRay);
    const auto lowExit = run.Exit(lowRay);
    if (const auto lowStroke = Between(lowEntry, lowExit)) {
        run.PushRatio(DeltaX(lowExit, lowStroke.ExtremePixel(140)), run.PenWidth());
        run.PushRatio(DeltaX(lowEntry, lowStroke.ExtremePixel(80)), run.PenWidth());
        run.PushRatio(lowStroke.HullDeviation(Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// How far the upper right of the lower right piece lies from its bottom right, and the dent of the middle stroke.
void RuleB886(CDiffRun& run) {
    const auto lowerRight = run.Extreme(85);
    const auto upperRight = ContourOf(lowerRight).ExtremePixel(-85);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.Width() - 1_px);
    const CImageLine ray = run.RayFromLeft(512_fx);
    if (const auto middle = Between(run.Exit(ray), run.Hit(ray)))
        run.PushRatio(middle.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(WithoutRaster(Distances) + Weights);
}

// Slots 876, 877, 878, 880, 881, 882, 885, 887, 888, 889, 890 and 891 have descriptions of their own, which ask what
// the rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {874, RuleB874, 9},
    {875, RuleB875, 5},
    {876, RuleA2076, 5},
    {877, RuleA2078, 6},
    {878, RuleA2081, CFeatureCount(8).But(Font::Italic, 0)},
    {879, RuleB879, CFeatureCount(5).But(Font::Italic, 0)},
    {880, RuleA2083, 9},
    {881, RuleA2085, 6},
    {882, RuleA2086, 10},
    {883, RuleB883, CFeatureCount(12).But(Font::Bold, 13)},
    {884, {FirstRasterWeight, SecondRasterWeight}},
    {885, RuleA2089, 9},
    {886, RuleB886, 8},
    {887, RuleA2092, CFeatureCount(5).But(Font::Bold, 6)},
    {888, RuleA2093, 6},
    {889, RuleA2094, 6},
    {890, RuleA2095, CFeatureCount(7).But(Font::Italic, 0)},
    {891, RuleA2097, 9},
};
extern constexpr CDiffTable RulesB0874To0891 = Rows;

}  // namespace Draveth::Rules
