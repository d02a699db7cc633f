#include "classify/structural/patterns/StructDiffFile.h"

#include <algorithm>
#include <cmath>

#include "classify/patterns/PatternFile.h"
#include "classify/patterns/Patterns.h"
#include "classify/structural/patterns/StructCodeFile.h"
#include "classify/structural/rules/DiffFeaturesVector.h"

namespace Draveth {

namespace {

constexpr uint32_t Magic = 0x745FD864;
constexpr uint16_t Version = 29;
constexpr int32_t NoDefaults = -1;
constexpr size_t LeastModelSize = 24;

// A file is outside input, so a divisor of 0, which no score survives, and invalid ids are refused here by name, not
// asserted. What scoring copes with loads: models out of order (a look-up may then miss one), defaults that are no
// finite numbers (the conversion of the score saturates), and defaults that do not fit the weights (scoring that
// pattern raises the rule's error, as it does for features that do not fit them).
CStructDiffModel ReadModel(Cvx::CArchive& archive) {
    CStructDiffModel model;
    model.ids = ReadPatternIdPair(archive);
    const auto weightCount = archive.Read<int32_t>();
    Cvx::CheckOrThrow(weightCount >= 0, Cvx::ERR_BAD_ARCHIVE, archive.Name());
    model.weights = archive.ReadArray<int32_t>(weightCount);

    if (const auto defaultCount = archive.Read<int32_t>(); defaultCount != NoDefaults) {
        // Any other negative count names no number of doubles to read.
        archive.Check(defaultCount >= 0);
        model.defaults = archive.ReadArray<double>(defaultCount);
        model.hasEmptyDefaults = defaultCount == 0;
    }
    model.bias = archive.Read<int32_t>();
    model.divisor = archive.Read<int32_t>();
    archive.Check(model.divisor != 0);
    return model;
}

void WriteModel(Cvx::CArchive& archive, const CStructDiffModel& model) {
    model.ids.first.Write(archive);
    model.ids.second.Write(archive);
    archive.Write<int32_t>(static_cast<int32_t>(model.weights.size()));
    archive.WriteArray<int32_t>(model.weights);
    archive.Write<int32_t>(model.HasDefaults() ? static_cast<int32_t>(model.defaults.size()) : NoDefaults);
    archive.WriteArray<double>(model.defaults);
    archive.Write<int32_t>(model.bias);
    archive.Write<int32_t>(model.divisor);
}

}  // namespace

int CStructDiffModel::Score(std::span<const CFixedNumber> features) const {
    CVX_ASSERT(features.size() == weights.size() && !features.empty());
    double sum = bias;
    for (size_t i = 0; i < features.size(); ++i) {
        const bool isDefined = features[i] != UndefinedFeature;
        CVX_ASSERT(isDefined || i < defaults.size());
        sum += weights[i] * (isDefined ? FixedToDouble(features[i]) : defaults[i]);
    }
    const double normalised = 4 / std::sqrt(static_cast<double>(features.size())) * sum;
    const double score = normalised * 256 / divisor;
    // A score too large for a word must still read as a score, not as none; at the bottom the word's own end holds.
    return std::min(TruncateDouble(normalised < 0 ? std::floor(score) : std::ceil(score)), NoScore - 1);
}

CStructDiffFile ReadStructDiffFile(const std::string& fileName, std::optional<uint32_t> compatibilityWord) {
    Cvx::CArchive archive = Cvx::CArchive::FromFile(fileName);
    return ReadStructDiffFile(archive, compatibilityWord);
}

CStructDiffFile ReadStructDiffFile(Cvx::CArchive& archive, std::optional<uint32_t> compatibilityWord) {
    archive.SetDamageError(ERR_DV_PATTERNS_FILE_CORRUPTED);
    archive.Check(archive.Read<uint32_t>() == Magic);
    CheckCompatible(archive, archive.Read<uint16_t>() == Version);

    CStructDiffFile contents;
    contents.compatibilityWord = archive.Read<uint32_t>();
    // Before the models, so that models of other rules are called incompatible even when they are damaged too.
    CheckCompatible(archive, !compatibilityWord || contents.compatibilityWord == *compatibilityWord);
    // A negative count, like one that the bytes left cannot hold, is a damaged file.
    contents.models.resize(archive.CheckCount(archive.Read<int32_t>(), LeastModelSize));
    for (CStructDiffModel& model : contents.models)
        model = ReadModel(archive);
    return contents;
}

void WriteStructDiffFile(const std::string& fileName, const CStructDiffFile& contents) {
    Cvx::CArchive archive = Cvx::CArchive::ForStoring(fileName);
    archive.Write<uint32_t>(Magic);
    archive.Write<uint16_t>(Version);
    archive.Write<uint32_t>(contents.compatibilityWord);
    archive.Write<int32_t>(static_cast<int32_t>(contents.models.size()));
    for (const CStructDiffModel& model : contents.models)
        WriteModel(archive, model);
    archive.SaveToFile(fileName);
}

}  // namespace Draveth
