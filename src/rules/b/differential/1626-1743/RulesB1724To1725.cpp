#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The proportions of the image.
void RuleB1724(CDiffRun& run) {
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How far the bottom lies above the base line.
void RuleB1725(CDiffRun& run) {
    run.PushRatio(Pixels(run.BaseRow() - run.ImageRect().LeftSide().end.Y()), run.Height());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1724, RuleB1724, 8},
    {1725, RuleB1725, 8},
};

extern constexpr CDiffTable RulesB1724To1725 = Rows;

}  // namespace Draveth::Rules
