#include "rules/a/differential/4029-4045/TwoStems.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The two upper corners of a cup or of two stems; in italic type also the corner of the left contour's tangents.
void RuleA4040(CDiffRun& run) {
    if (StemsReadFirst(run, true))
        return run.FirstWins();
    return run.SecondWins();
}

// The two upper corners of a cup or of two stems.
void RuleA4041(CDiffRun& run) {
    if (StemsReadFirst(run, false))
        return run.FirstWins();
    return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {4040, RuleA4040, 0}, {4041, RuleA4041, 0}, {4042, RuleA4041, 0},
    {4043, RuleA4040, 0}, {4044, RuleA4041, 0}, {4045, RuleA4040, 0},
};
extern constexpr CDiffTable RulesA4040To4045 = Rows;

}  // namespace Draveth::Rules
