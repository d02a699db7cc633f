#include "classify/structural/patterns/StructPatternSet.h"

#include <algorithm>

#include "classify/patterns/PatternFile.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/InterpreterError.h"

namespace Draveth {

namespace {

constexpr Cvx::CMessage ERR_DV_RULE_FEATURE_COUNT{"ERR_DV_RULE_FEATURE_COUNT"};

}  // namespace

int CStructDiffPattern::Score(CDiffFeaturesVector& features) const {
    // Looked up each time, as the pattern manager may have reloaded the rules.
    const CStructDiffPatternCode* code = owner->Code().FindRecordByPatternId(model.ids);
    CVX_ASSERT(code != nullptr);
    code->Run(features);

    if (features.Verdict() != DiffVerdict::None)
        return features.Verdict() == DiffVerdict::FirstWins ? VerdictScore : -VerdictScore;
    const size_t count = features.Features().size();
    if (count == 0)
        return NoScore;
    if (count != model.weights.size()) {
        throw CInterpreterError(
            ERR_DV_RULE_FEATURE_COUNT.Text(std::to_string(count), std::to_string(model.weights.size())), *code->program,
            GraphemeName(model.ids.first.grapheme) + " / " + GraphemeName(model.ids.second.grapheme));
    }
    return model.Score(features.Features());
}

CStructPatternSet::CStructPatternSet(std::u16string_view fontType, Cvx::CPtr<CPatternsProxy> codeSet,
                                     CStructDiffFile contents, std::string_view source)
    : fontType(fontType), codeSet(std::move(codeSet)) {
    const CStructCode& code = Code();
    Cvx::CheckOrThrow(contents.compatibilityWord == code.Assembly().CompatibilityWord(),
                      ERR_DV_PATTERNS_FILE_INCOMPATIBLE, source);
    patterns.reserve(contents.models.size());
    for (CStructDiffModel& model : contents.models) {
        // A model without its rule comes from a file, so it is a damaged file rather than a mistake of ours.
        Cvx::CheckOrThrow(code.FindRecordByPatternId(model.ids) != nullptr, ERR_DV_PATTERNS_FILE_CORRUPTED, source);
        patterns.emplace_back(*this, std::move(model));
    }
}

const CStructDiffPattern* CStructPatternSet::FindPattern(CPatternIdPair ids) const {
    CVX_ASSERT(ids.IsValid());
    const auto found = std::ranges::lower_bound(patterns, ids, {}, &CStructDiffPattern::Ids);
    return found != patterns.end() && found->Ids() == ids ? &*found : nullptr;
}

}  // namespace Draveth
