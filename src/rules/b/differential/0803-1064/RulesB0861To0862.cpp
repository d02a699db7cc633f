#include "rules/kit/DiffRun.h"
#include "rules/shared/MiddleStrokeBays.h"

namespace Draveth::Rules {

DiffRule RuleA2046;

namespace {

/// The stroke that a ray from the left meets, for a character whose sides each run from its top to its bottom: its
/// dent, its two bays and their distance, and how deep it is against the size of the line. Answers true when its
/// shape settles the pair.
bool SettlesOnMiddleStroke(CDiffRun& run, const CContourPixel& topLeft, const CContourPixel& bottomLeft,
                           const CContourPixel& topRight, const CContourPixel& bottomRight) {
    if (!topLeft.SameContour(bottomRight) || !bottomLeft.SameContour(topRight)) {
        run.PushUndefined(5);
        return false;
    }
    const auto rightSide = Between(topLeft, bottomRight);
    const auto leftSide = Between(bottomLeft, topRight);
    if (SettlesOnItalicSideBays(run, leftSide, rightSide))
        return true;

    const CFixedNumber tolerance =
        run.IsBold() || run.PenWidth() >= 10240_fx ? 512_fx * run.PenWidth() : run.PenWidth();
    const CImagePoint start = MiddleStrokeRayStart(run);
    const auto entry = run.Hit(start, 0);
    const auto exit = run.Exit(start, 0);
    const auto stroke = Between(entry, exit);
    if (!stroke) {
        run.PushUndefined(5);
        return false;
    }
    const auto leftBay = stroke.ConcavityPixel(180, Bend::Left);
    const auto rightBay = stroke.ConcavityPixel(0, Bend::Left);
    run.PushRatio(stroke.HullDeviation(Bend::Right, 1024_fx), run.PenWidth());

    if (!leftBay || !rightBay || Abs(DeltaY(rightBay, leftBay)) >= Max(tolerance, 2_px)) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(DeltaX(leftBay, rightBay) + 1_px, run.PenWidth());
        run.PushRatio(Distance(leftBay, rightBay) + 1_px, run.PenWidth());
        const auto exitToBottomRight = Between(exit, bottomRight);
        const auto bottomLeftToEntry = Between(bottomLeft, entry);
        const int rightOpening = stroke.ConcavityOpening(0, Bend::Left);
        const int leftOpening = stroke.ConcavityOpening(180, Bend::Left);
        if (exitToBottomRight && bottomLeftToEntry && exitToBottomRight.ConcavityDepth(180, Bend::Left) == 0_fx &&
            exitToBottomRight.ConcavityDepth(0, Bend::Right) == 0_fx &&
            bottomLeftToEntry.ConcavityDepth(0, Bend::Left) == 0_fx &&
            bottomLeftToEntry.ConcavityDepth(180, Bend::Right) == 0_fx && rightOpening > 0 &&
            Pixels(leftOpening) / Pixels(rightOpening) > 512_fx &&
            Pixels(leftOpening) / Pixels(rightOpening) < 2048_fx && stroke.ConcavityCount(180, 0_fx, Bend::Left) == 1 &&
            stroke.ConcavityCount(0, 0_fx, Bend::Left) == 1) {
            run.FirstWins();
            return true;
        }
    }
    return SettleOrPushMiddleStrokeBays(run, stroke, leftSide, rightSide, false);
}

}  // namespace

// The stroke that a ray from the left meets between two sides that run from the top to the bottom. A small piece
// above a tall one is the first reading; several shapes of the stroke and the sides settle the pair.
void RuleB862(CDiffRun& run) {
    const auto topLeft = run.Extreme(-100);
    const auto bottomLeft = run.Extreme(100);
    const auto topRight = run.Extreme(-80);
    const auto bottomRight = run.Extreme(80);
    const auto upperPiece = ContourOf(topLeft);
    const auto lowerPiece = ContourOf(bottomLeft);
    if (!topLeft.SameContour(bottomLeft) &&
        (Pixels(upperPiece.ContourWidth()) >= 2_px || Pixels(upperPiece.ContourHeight()) >= 2_px) &&
        ContourHeight(upperPiece) < 307_fx * run.Height() && ContourHeight(lowerPiece) > 614_fx * run.Height())
        return run.FirstWins();
    if (SettlesOnMiddleStroke(run, topLeft, bottomLeft, topRight, bottomRight))
        return;
    run.PushPair(DistancesThenWeights);
}

// Slot 861 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so that
// the code is written once, and a change to that rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {861, RuleA2046, 8},
    {862, RuleB862, 12},
};
extern constexpr CDiffTable RulesB0861To0862 = Rows;

}  // namespace Draveth::Rules
