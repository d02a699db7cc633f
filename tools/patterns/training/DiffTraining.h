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
    /// The worn samples, and what the classifiers made of them; none without.
    const CCorpus* worn = nullptr;
    std::span<const CReading> wornTraining;
    std::span<const CReading> wornHeldOut;
    /// Pairs of graphemes that the engine confuses when it reads worn pages; the lower grapheme first.
    std::vector<CPatternIdPair> engineConfusions;
};

/// Reads the pairs of a file of the engine's confusions, lines of "TRUE READ COUNT" with # for comments; a character
/// that is no grapheme, or a pair of one grapheme, is passed over. No file, no pairs.
std::vector<CPatternIdPair> ReadEngineConfusions(const std::string& fileName);

/// The differential rules chosen for pairs that the classifiers confuse, with their models.
struct CDiffTraining {
    std::vector<CDiffBinding> bindings;
    std::vector<CStructDiffModel> models;
    std::string report;
    /// The time that asking and fitting the rules took, which grows with their number.
    double seconds = 0;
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
