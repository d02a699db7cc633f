#include "classify/structural/patterns/StructPattern.h"

#include "classify/structural/ProbableGraphemesMapping.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

void CStructPattern::Run(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& decision) const {
    if (!rule)
        return;
    try {
        rule.Decide(context, decision);
    } catch (const Cvx::CException&) {
        // Forced back rather than set anew: a rule that fails after deciding must not fail its host as well.
        decision.Withdraw();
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
