#include "rules/shared/Pieces.h"

namespace Draveth::Rules {

DiffRule RuleA1794, RuleA1795, RuleA1804, RuleA1805, RuleA1806, RuleA1808;

// In pens: how far the upper corners of the right half and the lower corners of the left half lie apart across, and
// how the upper left corner of the top half and the lower right one of the bottom half lie against its leftmost and
// lowest pixels.
void RuleB746(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -100);
    const auto rightUpper = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaX(rightUpper, rightTop), run.PenWidth());
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto leftLower = run.Extreme(run.LeftHalf(), 80);
    run.PushRatio(DeltaX(leftLower, leftBottom), run.PenWidth());
    const auto topUpper = run.Extreme(run.TopHalf(), -95);
    const auto topLeft = run.Extreme(run.TopHalf(), 180);
    run.PushRatio(DeltaX(topUpper, topLeft), run.PenWidth());
    const auto bottomLower = run.Extreme(run.BottomHalf(), 85);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 0);
    run.PushRatio(DeltaX(bottomRight, bottomLower), run.PenWidth());
    run.PushRatio(DeltaY(topLeft, topUpper), run.PenWidth());
    run.PushRatio(DeltaY(bottomRight, bottomLower), run.PenWidth());
    run.PushPair(Weights);
}

// The aspect, whether the image is much taller than wide, and how much higher the upper left stretch of the top
// starts than it ends, in pens.
void RuleB747(CDiffRun& run) {
    run.PushPair(OmnifontPairScore);
    run.PushRatio(run.Height(), run.Width());
    run.PushFlag(run.Height() / run.Width() > 1331_fx);
    const CImageRect rect = run.ImageRect();
    const CImageRect upperLeft = RectBetween(rect.PointAtFraction(0_fx, 0_fx), rect.PointAtFraction(512_fx, 307_fx));
    const auto top = run.Extreme(upperLeft, -85);
    const auto left = run.Extreme(upperLeft, -175);
    const auto stretch = Between(left, top);
    if (stretch)
        run.PushRatio(DeltaY(stretch.FirstPoint(), stretch.LastPoint()), run.PenWidth());
    else
        run.PushUndefined();
}

// How the left and right sides bow, where the bottom of the top lies against the lower corners, and how far the ink
// reaches below the base line. A straight right side is the second reading.
void RuleB748(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperLeftHit = run.Hit(rect.LeftSide().PointAt(256_fx), 0);
    const auto upperRightHit = run.Hit(rect.RightSide().PointAt(256_fx), 180);
    const auto lowerLeftHit = run.Hit(rect.LeftSide().PointAt(921_fx), 0);
    const auto lowerRightHit = run.Hit(rect.RightSide().PointAt(921_fx), 180);
    const auto leftSide = Between(lowerLeftHit, upperLeftHit);
    const auto rightSide = Between(upperRightHit, lowerRightHit);
    if (leftSide && rightSide && rightSide.ConcavityDepth(180, Bend::Left) < run.Width() * 512_fx &&
        leftSide.ConcavityDepth(0, Bend::Left) < run.Width() * 512_fx) {
        if (rightSide.ChordDeviationPos() == 0_fx)
            return run.SecondWins();
        run.PushRatio(leftSide.ChordDeviationPos() - rightSide.ChordDeviationPos(), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    const auto top = Between(run.Extreme(run.LeftHalf(), -120), run.Extreme(run.RightHalf(), -60));
    if (top) {
        const auto topBottom = top.ExtremePixel(90);
        const CImagePoint lowerMiddle =
            Segment(run.Extreme(run.BottomHalf(), 100), run.Extreme(run.BottomHalf(), 80)).PointAt(512_fx);
        run.PushRatio(DeltaX(topBottom, lowerMiddle), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(Pixels(rect.bottom - run.BaseRow()), run.Height());
    run.PushPair(Distances + OmnifontPairScore);
}

// The deepest bay from below between a stroke low on the left and the top of the left half, and the pieces longer
// than three pixels. A small mark above the middle beside a tall body is the second reading. Module A's 1807 goes on
// from it.
void RuleB752(CDiffRun& run) {
    SettlesOnMarkBesideBodyOrMeasures(run);
}

// Slots 743, 744, 745, 749, 750, 751 and 753 have descriptions of their own, which ask what the rules of module A bound
// to them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {742, Weights},       {743, RuleA1794, 5},
    {744, RuleA1795, 11}, {745, RuleA1794, 5},
    {746, RuleB746, 10},  {747, RuleB747, 4},
    {748, RuleB748, 7},   {749, RuleA1804, 8},
    {750, RuleA1805, 9},  {751, RuleA1806, 7},
    {752, RuleB752, 6},   {753, RuleA1808, CFeatureCount(6).But(Font::Italic, 0).But(Font::Bold, 0)},
};

extern constexpr CDiffTable RulesB0742To0753 = Rows;

}  // namespace Draveth::Rules
