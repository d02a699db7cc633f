#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "interpreter/operations/Groups.h"

// Rows of the rule result table. A rule's answer is recorded in the records, and the row's value is false; only the
// plain success is true.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

bool Succeed(CQelProgramState&) {
    return true;
}

template <DiffVerdict Verdict>
constexpr auto SetVerdict = Op<FeaturePair>([](CDiffFeaturesVector* features) {
    Deref(features).SetVerdict(Verdict);
    return false;
});

constexpr CRow<RuleResult> Rows[] = {
    {1, Op<Decision>([](CStructFirstLevelDecision* decision) {
         Deref(decision).Approve();
         return false;
     })},
    {2, Op<Decision>([](CStructFirstLevelDecision* decision) {
         Deref(decision).Abstain();
         return false;
     })},
    {3, Op<RejectDecision>([](CStructFirstLevelDecision* decision) {
         Deref(decision).Reject();
         return false;
     })},
    {4, SetVerdict<DiffVerdict::FirstWins>},
    {5, SetVerdict<DiffVerdict::SecondWins>},
    {6, Op<FeaturePair>([](CDiffFeaturesVector* features) {
         Deref(features).ClearFeatures();
         return false;
     })},
    {7, SetVerdict<DiffVerdict::FirstWins>},
    {8, SetVerdict<DiffVerdict::SecondWins>},
    {9, &Succeed},
};

}  // namespace

constinit const CRowGroup<RuleResult> RuleResultRows = Rows;

}  // namespace Draveth::Interp
