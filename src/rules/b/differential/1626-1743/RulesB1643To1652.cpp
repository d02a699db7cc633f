#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperCornersAndPiece.h"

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
    SettleByUpperPieceBays(run, false);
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

// Slots 1644, 1645, 1646, 1647, 1650 and 1652 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1643, RuleB1643, 21}, {1644, RuleA3822, 13}, {1645, RuleA3823, 18},
    {1646, RuleA3824, 11}, {1647, RuleA3826, 8},  {1648, RuleB1648, 16},
    {1649, RuleB1649, 0},  {1650, RuleA3832, 7},  {1651, RuleB1651, CFeatureCount(4).But(Font::Italic, 5)},
    {1652, RuleA3834, 12},
};

extern constexpr CDiffTable RulesB1643To1652 = Rows;

}  // namespace Draveth::Rules
