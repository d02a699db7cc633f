#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "classify/patterns/PatternId.h"
#include "geometry/FixedNumber.h"

namespace Cvx {
class CArchive;
}

namespace Draveth {

/// The linear model that turns the features of a differential rule into a score, positive in favour of the first id.
struct CStructDiffModel {
    CPatternIdPair ids;
    std::vector<int32_t> weights;  ///< one for each feature
    std::vector<double> defaults;  ///< what each feature counts as when it is undefined
    int32_t bias = 0;
    int32_t divisor = 256;  ///< not 0
    /// A file tells no defaults (count -1) from a list of none (count 0): the second is set for the latter, whose
    /// length, like that of any list of defaults, has to be the number of weights when the model is scored.
    bool hasEmptyDefaults = false;

    /// (bias + weights . features) * 1024 / (divisor * sqrt(number of features)), with features at their real values
    /// (raw / 1024). With a positive divisor it is rounded away from zero. Never NoScore.
    int Score(std::span<const CFixedNumber> features) const;

    bool HasDefaults() const { return !defaults.empty() || hasEmptyDefaults; }

    bool operator==(const CStructDiffModel&) const = default;
};

/// The contents of an "str" file: the models trained on the differential rules of an "spt" file.
struct CStructDiffFile {
    uint32_t compatibilityWord = 0;  ///< that of the rules' assembly
    std::vector<CStructDiffModel>
        models;  ///< meant to be in ascending order of ids (not checked); each pair must have a rule

    bool operator==(const CStructDiffFile&) const = default;
};

/// With `compatibilityWord`, a file trained on rules of another word is refused as incompatible as soon as its word is
/// read.
CStructDiffFile ReadStructDiffFile(const std::string& fileName, std::optional<uint32_t> compatibilityWord = {});
/// The same, from a file already opened.
CStructDiffFile ReadStructDiffFile(Cvx::CArchive& archive, std::optional<uint32_t> compatibilityWord = {});
void WriteStructDiffFile(const std::string& fileName, const CStructDiffFile& contents);

}  // namespace Draveth
