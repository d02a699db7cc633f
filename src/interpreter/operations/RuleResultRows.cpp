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

// A decision moves once, away from "don't know"; abstaining keeps it there and may still be followed by a decision.
constexpr auto SetDecisionState2 = Op<Decision>([](CStructFirstLevelDecision* decision) {
    Deref(decision).Approve();
    return false;
});
constexpr auto SetDecisionState1 = Op<Decision>([](CStructFirstLevelDecision* decision) {
    Deref(decision).Abstain();
    return false;
});
constexpr auto SetDecisionState0 = Op<RejectDecision>([](CStructFirstLevelDecision* decision) {
    Deref(decision).Reject();
    return false;
});

template <DiffVerdict Verdict>
constexpr auto SetVerdict = Op<FeaturePair>([](CDiffFeaturesVector* features) {
    Deref(features).SetVerdict(Verdict);
    return false;
});
constexpr auto SetFeatureVerdict1 = SetVerdict<DiffVerdict::FirstWins>;
constexpr auto SetFeatureVerdict2 = SetVerdict<DiffVerdict::SecondWins>;

constexpr auto ClearFeatures = Op<FeaturePair>([](CDiffFeaturesVector* features) {
    Deref(features).ClearFeatures();
    return false;
});

constexpr CRow<RuleResult> Rows[] = {
    {1, SetDecisionState2},  {2, SetDecisionState1},  {3, SetDecisionState0},
    {4, SetFeatureVerdict1}, {5, SetFeatureVerdict2}, {6, ClearFeatures},
    {7, SetFeatureVerdict1}, {8, SetFeatureVerdict2}, {9, &Succeed},
};

}  // namespace

constinit const CRowGroup<RuleResult> RuleResultRows = Rows;

}  // namespace Draveth::Interp
