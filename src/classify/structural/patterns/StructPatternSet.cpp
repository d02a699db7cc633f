/*
 * Scores a pair of graphemes by running its differential rule and, unless the rule gives an
 * outright verdict, letting the trained model weigh the features that the rule pushed. The set's
 * constructor ties the models read from a file to the rules with the same ids, and lookups bisect
 * the resulting list.
 */
#include "classify/structural/patterns/StructPatternSet.h"

#include "classify/patterns/PatternFile.h"
#include "classify/structural/patterns/PairBisection.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/InterpreterError.h"
#include "geometry/RuleCheck.h"

namespace Draveth {

int CStructDiffPattern::Score(CDiffFeaturesVector& features) const {
    code->Run(features);

    // The verdict goes before the features, so it counts even when the rule failed afterwards:
    // SecondWins gives -80.
    if (features.Verdict() != DiffVerdict::None)
        return features.Verdict() == DiffVerdict::FirstWins ? VerdictScore : -VerdictScore;
    const size_t count = features.Features().size();
    // A rule that failed without a verdict ends here too, since its features were cleared, and so
    // does not reach the size check.
    if (count == 0)
        return NoScore;
    try {
        Check(count == model.weights.size());
        CVX_ASSERT(!model.HasDefaults() || model.defaults.size() == model.weights.size());
    } catch (const Cvx::CException& caught) {
        throw CInterpreterError(caught, *code->program, model.ids);
    }
    return model.Score(features.Features());
}

CStructPatternSet::CStructPatternSet(std::u16string_view fontType, Cvx::CPtr<CPatternsProxy> codeSet,
                                     CStructDiffFile contents, std::string_view source)
    : fontType(fontType), codeSet(std::move(codeSet)) {
    // Code() reads the member; the parameter of the same name has been moved from by now.
    const CStructCode& code = Code();
    Cvx::CheckOrThrow(contents.compatibilityWord == code.Assembly().CompatibilityWord(),
                      ERR_DV_PATTERNS_FILE_INCOMPATIBLE, source);
    patterns.reserve(contents.models.size());
    for (CStructDiffModel& model : contents.models) {
        // A model without its rule comes from a file, so it is a damaged file rather than a mistake of ours.
        const CStructDiffPatternCode* rule = code.FindRecordByPatternId(model.ids);
        Cvx::CheckOrThrow(rule != nullptr, ERR_DV_PATTERNS_FILE_CORRUPTED, source);
        patterns.emplace_back(*this, *rule, std::move(model));
    }
}

const CStructDiffPattern* CStructPatternSet::FindPattern(CPatternIdPair ids) const {
    CVX_ASSERT(ids.IsValid());
    // The bisection relies on the order of contents.models, which the constructor keeps.
    const int position = BisectByIds(patterns, ids, [](const CStructDiffPattern& pattern) { return pattern.Ids(); });
    return position >= 0 ? &patterns[position] : nullptr;
}

}  // namespace Draveth
