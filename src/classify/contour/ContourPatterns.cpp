/*
 * Scores a character's contour features against stored patterns and turns the distances into
 * weighted readings. Load reads the records and links an omnifont set, which supplies the geometry
 * penalties when a caller asks for them. Classify appends new readings to a list, while
 * EstimateVariant completes a reading already at hand, and both convert distances through MatchOf.
 * Neither changes a member, so loading and linking have to be finished before threads share a set.
 */
#include "classify/contour/ContourPatterns.h"

#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/patterns/CompanionPatterns.h"
#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternsManager.h"
#include "grapheme/StandardGraphemeSets.h"
#include "shape/MetricImage.h"

namespace Draveth {

CContourPatterns::CContourPatterns(std::u16string_view fontType, CContourFile contents) : fontType(fontType) {
    Assign(std::move(contents));
}

// Replaces the records and the weight table together and leaves the companion and the source file
// as they were.
void CContourPatterns::Assign(CContourFile contents) {
    core = CCommonPatterns(ContourFeatureCount, std::move(contents.patterns), std::move(contents.weights));
}

// The file is read before Assign runs, so a read that throws leaves the old records in place.
void CContourPatterns::Load(const std::string& fileName, const CPatternList* selection) {
    Assign(ReadContourFile(fileName, selection));
    sourceFile = fileName;
    LinkCompanion(selection);
}

void CContourPatterns::LinkCompanion(const CPatternList* selection) {
    companion = GetCompanionPatterns(PatternKinds::Omnifont, fontType, selection);
}

std::unique_ptr<CPatterns> CContourPatterns::CreateSubset(const CPatternList* selection) const {
    const bool isTableValid = core.Weights().IsValid(0, INT32_MAX);
    // A file of the present layout brings its table unchecked: one with a distance below 0, a weight above the
    // highest or rising with the distance, such as (0, 10), (500, 20), reaches this check, and is named with the file.
    if (!sourceFile.empty())
        Cvx::CheckOrThrow(isTableValid, ERR_DV_PATTERNS_FILE_CORRUPTED, sourceFile);
    // Can fail only for a set built from contents in memory, which has no file to name in an
    // error.
    CVX_ASSERT(isTableValid);
    auto subset = std::make_unique<CContourPatterns>(fontType);
    subset->core.CopyFrom(core, selection);
    subset->companion = companion;
    // Passed on so that a subset made from this subset can still name the file.
    subset->sourceFile = sourceFile;
    return subset;
}

void CContourPatterns::GetGraphemes(CGridSet& graphemes) const {
    graphemes = core.Graphemes();
}

bool CContourPatterns::IsNeeded(const CRecVariantList& list, const CMetricImage& metric) {
    if (list.empty())
        return true;
    // Only the front reading is tested, so this judges the best one only if the list is sorted by
    // weight.
    const CRecVariant& first = list.front();
    if (first.weight < 50 || (first.weight <= 53 && ContourCheckGraphemes.Has(first.grapheme)))
        return true;
    // Confident readings are still doubted for long, thin pieces: 10 x 30 passes, as 3 * 10 <= 30,
    // while 11 x 30 does not.
    return 3 * metric.Width() <= metric.Rows() || 3 * metric.Rows() <= metric.Width();
}

void CContourPatterns::Classify(const CContourFeatures& query, const CGraphImage& image, CRecVariantList& list,
                                bool checkGeometry) const {
    CCandidateList candidates = core.FindCandidates(query.values, MaxContourDistance);
    if (checkGeometry && candidates.count > 0)
        Companion().ApplyGeometryPenalty(image, candidates);

    for (CPatternCandidate& candidate : candidates) {
        // A penalty of 60 on a distance of 480 would give 540. It is cut to 500 here, so the
        // candidate stays in the list with the weight of the limit distance.
        candidate.distance = std::min(candidate.distance, MaxContourDistance);
        CRecVariant& variant = list.Append(candidate.id.grapheme, RVF_Contour);
        variant.contour = MatchOf(candidate);
        variant.weight = variant.contour.weight;
    }
}

int CContourPatterns::EstimateVariant(CRecVariant& variant, const CContourFeatures& query, const CGraphImage& image,
                                      bool checkGeometry) const {
    // A contour block that is already filled is answered as it stands, without measuring again or
    // applying the geometry check of this call.
    if (variant.Has(RVF_Contour))
        return variant.contour.weight;
    if (!core.HasPatterns(variant.grapheme))
        return 0;
    CPatternCandidate nearest = core.NearestOfGrapheme(query.values, variant.grapheme, MaxContourDistance);
    if (checkGeometry)
        Companion().ApplyGeometryPenaltyOne(image, variant.grapheme, nearest.distance);
    variant.contour = MatchOf(nearest);
    variant.flags.Set(RVF_Contour);
    return variant.contour.weight;
}

// Called only for geometry checks, so a set without a companion can still classify with
// checkGeometry false.
const COmnifontPatterns& CContourPatterns::Companion() const {
    return companion->As<COmnifontPatterns>();
}

CClassifierMatch CContourPatterns::MatchOf(const CPatternCandidate& candidate) const {
    return {core.Weights().WeightOf(candidate.distance), static_cast<int16_t>(candidate.distance),
            candidate.id.variant};
}

std::unique_ptr<CPatterns> CreateContourPatterns(std::u16string_view fontType, const std::string& fileName,
                                                 const CPatternList* selection) {
    auto patterns = std::make_unique<CContourPatterns>(fontType);
    patterns->Load(fileName, selection);
    return patterns;
}

}  // namespace Draveth
