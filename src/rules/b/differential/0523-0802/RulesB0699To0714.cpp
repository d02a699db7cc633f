#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1717, RuleA1718, RuleA1719, RuleA1722, RuleA1723, RuleA1724, RuleA1729, RuleA1730, RuleA1732;

// The height in pens, and the direction from the upper left of the top band to its upper right.
void RuleB700(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, ContourDistance, OmnifontDistance, FirstContourWeight,
                  SecondContourWeight});
    run.PushRatio(run.Height(), run.PenWidth());
    const CImageRect rect = run.ImageRect();
    const CImageRect topLeftBand = RectBetween(rect.PointAtFraction(0_fx, 0_fx), rect.PointAtFraction(512_fx, 204_fx));
    const CImageRect topRightBand =
        RectBetween(rect.PointAtFraction(512_fx, 0_fx), rect.PointAtFraction(1024_fx, 204_fx));
    const auto upperLeft = run.Extreme(topLeftBand, -130);
    const auto upperRight = run.Extreme(topRightBand, -50);
    if (upperLeft && upperRight)
        run.PushDirection(upperLeft, upperRight);
    else
        run.PushUndefined();
}

// The lower corners and the far right against the middle; in italic, how far the low ends of a top that sags below
// the middle lie apart.
void RuleB701(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 120);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    run.PushRatio(DeltaX(lowerRight, lowerLeft), run.Width());
    const auto lowRight = run.Extreme(run.BottomHalf(), 5);
    const auto rightLow = run.Extreme(run.RightHalf(), 80);
    const CImagePoint centre = run.Center();
    run.PushRatio(DeltaY(centre, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaY(rightLow, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowRight, rightLow), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowerRight, centre), run.Width() - 1_px);
    if (run.IsItalic()) {
        const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
        const auto upperRight = run.Extreme(run.RightHalf(), -60);
        const auto top = Between(upperLeft, upperRight);
        if (top && DeltaY(top.ExtremePixel(90), centre) > 0_fx)
            run.PushRatio(DeltaX(top.ExtremePixel(70), top.ExtremePixel(110)), run.Width() - 1_px);
        else
            run.PushUndefined();
        run.PushPair(OmnifontPairScore + Distances);
    } else {
        run.PushPair({OmnifontPairScore, OmnifontWeight, ContourWeight});
    }
}

// How far above the bottom a ray down the middle first meets ink, in pens.
void RuleB702(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutContour);
    const auto topHit = run.HitFromTop(512_fx);
    if (topHit)
        run.PushRatio(FromBottom(run.ImageRect(), topHit), run.PenWidth());
    else
        run.PushUndefined();
}

// What module A's 1723 measures: the width of the bottom, the gap between the two left strokes and the notch between
// the tops of one piece, which extremes lie on one piece; then the pieces of some size, the width in pens, and how far
// apart the upper inner corners lie against the stroke met a little below the middle.
void RuleB708(CDiffRun& run) {
    RuleA1723(run);

    run.PushCount(run.CountContours(153_fx * run.Height()));
    run.PushRatio(run.Width(), run.PenWidth());
    const CImageRect rect = run.ImageRect();
    const CImageRect upperLeftBand =
        RectBetween(rect.PointAtFraction(0_fx, 0_fx), rect.PointAtFraction(512_fx, 409_fx));
    const CImageRect upperRightBand =
        RectBetween(rect.PointAtFraction(512_fx, 0_fx), rect.PointAtFraction(1024_fx, 409_fx));
    const auto innerLeft = run.Extreme(upperLeftBand, -30);
    const auto innerRight = run.Extreme(upperRightBand, -150);
    const auto leftExit = run.Exit(rect.LeftSide().PointAt(563_fx), 0);
    const auto rightExit = run.Exit(rect.RightSide().PointAt(563_fx), -180);
    // Never false once the ray from the left comes out of ink: the row has ink, which the ray from the right meets and
    // comes out of too.
    if (innerLeft && innerRight && leftExit && rightExit)
        run.PushRatio(Abs(DeltaX(innerRight, innerLeft)), Max(Abs(DeltaX(rightExit, leftExit)), 1024_fx));
    else
        run.PushUndefined();
}

// The letter height against the character's, the proportions, and how near the lower corners of the image the ink
// comes, in pens.
void RuleB710(CDiffRun& run) {
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(43);
    run.PushRatio(Distance(run.PointAt(1024_fx, 1024_fx), lowerRight), run.PenWidth());
    const auto lowerLeft = run.Extreme(137);
    run.PushRatio(Distance(run.PointAt(0_fx, 1024_fx), lowerLeft), run.PenWidth());
}

// Slots 703, 704, 705, 707, 709, 712, 713 and 714 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {699, OmnifontPairScore + Distances + CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight}},
    {700, RuleB700, 8},
    {701, RuleB701, CFeatureCount(8).But(Font::Italic, 10)},
    {702, RuleB702, 8},
    {703, RuleA1717, 5},
    {704, RuleA1718, 6},
    {705, RuleA1719, 8},
    {707, RuleA1722, 5},
    {708, RuleB708, 16},
    {709, RuleA1724, 5},
    {710, RuleB710, 11},
    {711, {OmnifontPairScore, RasterWeight}},
    {712, RuleA1729, 6},
    {713, RuleA1730, 11},
    {714, RuleA1732, CFeatureCount(11).But(Font::Italic, 0)},
};

extern constexpr CDiffTable RulesB0699To0714 = Rows;

}  // namespace Draveth::Rules
