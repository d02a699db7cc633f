#include "rules/shared/FourCornersApart.h"
#include "rules/shared/UpperRightAgainstStrokes.h"

namespace Draveth::Rules {

DiffRule RuleA2576;
DiffRule RuleA2578;
DiffRule RuleA2581;
DiffRule RuleA2584;
DiffRule RuleA2585;

// Where the upper right lies against the strokes that rays from the right and from the top meet, and the levels of
// the two tops, in pens.
void RuleB1098(CDiffRun& run) {
    PushUpperRightAgainstStrokes(run);
    run.PushPair(Weights);
}

// The four corners on pieces of their own are the second reading; otherwise the dent of the top from the upper left
// to the upper right, in pens, and the number of pieces.
void RuleB1101(CDiffRun& run) {
    if (PushTopDentOrSettle(run, TopStretch::LeftToRight))
        return;
    run.PushPair(Weights);
}

// Italic type is left to the classifiers; the shape of the right side as the same rule of the other module measures
// it otherwise.
void RuleB1103(CDiffRun& run) {
    if (run.IsItalic())
        return run.PushPair(DistancesThenWeights);
    RuleA2584(run);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1098, RuleB1098, 7}, {1099, RuleA2576, 12}, {1100, RuleA2578, 5},
    {1101, RuleB1101, 6}, {1102, RuleA2581, 11}, {1103, RuleB1103, CFeatureCount(10).But(Font::Italic, 7)},
    {1104, RuleA2585, 7},
};
extern constexpr CDiffTable RulesB1098To1104 = Rows;

}  // namespace Draveth::Rules
