#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The pieces longer than three pixels.
void RuleB1043(CDiffRun& run) {
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1043, RuleB1043, 5},
};
extern constexpr CDiffTable RulesB1043 = Rows;

}  // namespace Draveth::Rules
