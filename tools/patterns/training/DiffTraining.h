#pragma once

#include <string>

#include "training/Readings.h"
#include "training/RuleBinding.h"

namespace Draveth::Patterns {

/// The samples of one font type, what the classifiers made of them, and the classifier files they used.
struct CReadCorpus {
    const CCorpus& corpus;
    std::span<const CReading> training;
    std::span<const CReading> heldOut;
    std::string folder;
    std::string_view fontType;
    /// The samples of the known merges, and what the classifiers made of them; none without.
    const CMergeCorpus* merges = nullptr;
    std::span<const CReading> mergeTraining;
    std::span<const CReading> mergeHeldOut;
};

/// The differential rules chosen for pairs that the classifiers confuse, with their models.
struct CDiffTraining {
    std::vector<CDiffBinding> bindings;
    std::vector<CStructDiffModel> models;
    std::string report;
};

/// For each pair that the sorter would compare and the classifiers often get wrong, and each pair of keys of the known
/// merges whose pieces the classifiers often misread, the rule whose fitted model makes
/// the fewest errors on families that it was not fitted on, if it makes fewer than the classifiers alone on the
/// held-out families too, and almost none there.
CDiffTraining ChooseDiffRules(const CReadCorpus& read, const CSampleMaker& maker);

/// Fits the models of rules already bound, for another font type that shares them. A pair whose model does not pass
/// the test that bound it, on this type's own samples, goes without.
CDiffTraining FitDiffRules(const CReadCorpus& read, const CSampleMaker& maker,
                           const std::vector<CDiffBinding>& bindings);

}  // namespace Draveth::Patterns
