#include "rules/a/differential/3606-4028/SharedA3819To3887.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3822, RuleA3823, RuleA3824, RuleA3826, RuleA3832, RuleA3834;

// The bay in the top and how the upper corners differ in height; for a piece that holds both upper corners but not
// the bottom, its proportions and the bays and dents of its sides. A piece whose upper ends both lie farther right
// than its lower ones is the first reading; otherwise how far they lean.
void RuleB1643(CDiffRun& run) {
    PushUpperPieceWithBothSides(run, true);
}

// The bay in the top and how the upper corners differ in height, in pen widths; for a piece that holds both upper
// corners but not the bottom, its proportions and the bay and dents of its lower side. A piece whose upper ends both
// lie farther right than its lower ones is the first reading; otherwise how far they lean.
void RuleB1648(CDiffRun& run) {
    PushUpperPieceWithLowerSide(run, true);
}

// Settles the pair without features. Three pieces, with the left half's top on neither the right half's top nor the
// bottom one, are the second reading, and so is one upper piece with a deep bay from the left or the right. An upper
// piece whose bays from below and above lie apart in a wide piece, or one above the other, is the first reading.
// Anything else leaves the record as it was.
void RuleB1649(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && run.CountContours(2_px) == 3)
        return run.SecondWins();
    if (!(upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && run.CountContours(2_px) == 2))
        return;
    const CFixedNumber depthLimit = Pixels(run.IsBold() ? 2 : 1);
    const CConnectedContour upperPiece = ContourOf(upperLeft);
    const auto left = upperPiece.ExtremePixel(170);
    const auto right = upperPiece.ExtremePixel(-10);
    const auto upperSide = Between(left, right);
    const auto lowerSide = Between(right, left);
    if (!upperSide || !lowerSide)
        return;
    if (upperSide.ConcavityDepth(0, Bend::Right) > depthLimit)
        return run.SecondWins();
    if (lowerSide.ConcavityDepth(180, Bend::Right) > depthLimit)
        return run.SecondWins();
    const auto upperBay = upperSide.ConcavityPixel(90, Bend::Left);
    const auto lowerBay = lowerSide.ConcavityPixel(-90, Bend::Left);
    if (!upperBay || !lowerBay)
        return;
    if (DeltaX(upperBay, lowerBay) > run.PenWidth() && ContourWidth(upperPiece) > ContourHeight(upperPiece) * 2560_fx)
        return run.FirstWins();
    if (DeltaY(upperBay, lowerBay) > 1_px)
        return run.FirstWins();
}

// A top and a lowest pixel of the upper half on two pieces are the first reading but in italic type, where whether
// they lie on one piece is a feature.
void RuleB1651(CDiffRun& run) {
    const CImageRect upperHalf = run.TopHalf();
    const auto top = run.Extreme(upperHalf, -90);
    const auto lowest = run.Extreme(upperHalf, 90);
    if (!run.IsItalic() && !top.SameContour(lowest))
        return run.FirstWins();
    if (run.IsItalic())
        run.PushFlag(top.SameContour(lowest));
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1643, RuleB1643, 21}, {1644, RuleA3822, 13}, {1645, RuleA3823, 18},
    {1646, RuleA3824, 11}, {1647, RuleA3826, 8},  {1648, RuleB1648, 16},
    {1649, RuleB1649, 0},  {1650, RuleA3832, 7},  {1651, RuleB1651, CFeatureCount(4).But(Font::Italic, 5)},
    {1652, RuleA3834, 12},
};
constexpr CDiffTable Table = Rows;
constexpr const CDiffTable* Tables[] = {&Table};

extern constexpr CDiffTables SlotsB1643To1652 = Tables;

}  // namespace Draveth::Rules
