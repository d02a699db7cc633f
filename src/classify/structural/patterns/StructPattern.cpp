#include "classify/structural/patterns/StructPattern.h"

#include "classify/structural/ProbableGraphemesMapping.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

namespace {

constexpr Cvx::CError ERR_DV_RULE_DECIDED_THEN_FAILED{"ERR_DV_RULE_DECIDED_THEN_FAILED"};

}  // namespace

void CStructPattern::Run(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& decision) const {
    if (!rule)
        return;
    try {
        rule.Decide(context, decision);
    } catch (const Cvx::CException& cause) {
        // A compiled rule decides only once it has run to its end, so one that failed after deciding is a program of
        // the rule file, which is at fault: it is refused by name where saying "don't know" again would fail the
        // assertion.
        if (decision.State() != StructDecision::DontKnow)
            Cvx::GenCheck(ERR_DV_RULE_DECIDED_THEN_FAILED, GraphemeName(id.grapheme), cause.what());
        decision.Abstain();
    }
}

void CStructPattern::Evaluate(CCalligraphAnalyzerContext& context, CRecVariant& variant) const {
    CVX_ASSERT(id == CPatternId{variant.grapheme});
    if (variant.Has(RVF_Structural))
        return;
    CStructFirstLevelDecision decision;
    Run(context, decision);
    variant.structDecision = decision.State();
    // Most rules name no other grapheme, and none maps to no class: the mapping need not count the empty set.
    const CGridSet& probable = decision.probableGraphemes.Graphemes();
    variant.probableClasses =
        probable.IsEmpty() ? uint8_t{0} : CProbableGraphemesMapping::Find(variant.grapheme, probable);
    variant.flags.Set(RVF_Structural);
}

void CStructDiffPatternCode::Run(CDiffFeaturesVector& features) const {
    CVX_ASSERT(ids.first.variant == CPatternId::AnyVariant || ids.second.variant == CPatternId::AnyVariant);
    if (!rule)
        return;
    try {
        rule.Differentiate(features);
    } catch (const Cvx::CException&) {
        features.ClearFeatures();
    }
}

}  // namespace Draveth
