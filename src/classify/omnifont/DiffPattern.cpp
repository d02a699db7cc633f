/*
 * Stores, checks and scores a linear test that mixes omnifont feature values, two distance
 * differences and a list of differential features. Body and terms are read and written by separate
 * methods, and each reader must follow the field order of its writer. Reading does not judge the
 * values: a pattern from a file has to pass IsValid before Score, which asserts a positive
 * divisor. Disabled patterns are exempt, because Score returns before it touches the divisor or
 * the terms.
 */
#include "classify/omnifont/DiffPattern.h"

#include <algorithm>

#include "classify/patterns/PatternFile.h"
#include "classify/patterns/Patterns.h"

namespace Draveth {

namespace {

// Bytes of one stored term: 4 sides, 2 weight, 1 type, 1 filler, 2 direction or first grapheme, 2
// second grapheme, 1 default value, 1 filler. It has to change together with ReadTerm and
// WriteTerm.
constexpr size_t TermSize = 14;

CDiffPatternTerm ReadTerm(Cvx::CArchive& archive) {
    CDiffPatternTerm term;
    CDiffFeature& feature = term.feature;
    for (uint8_t* side : {&feature.left, &feature.top, &feature.right, &feature.bottom})
        *side = archive.Read<uint8_t>();
    term.weight = archive.Read<int16_t>();
    feature.type = archive.Read<DiffFeatureType>();
    archive.ReadBytes(1);
    // One 16-bit slot serves two fields, and the type read just before tells which. The other
    // field keeps its initial value.
    if (feature.type == DiffFeatureType::GraphemePair)
        feature.firstGrapheme = archive.Read<int16_t>();
    else
        feature.direction = archive.Read<DiffDirection>();
    feature.secondGrapheme = archive.Read<int16_t>();
    feature.defaultValue = archive.Read<uint8_t>();
    archive.ReadBytes(1);
    return term;
}

void WriteTerm(Cvx::CArchive& archive, const CDiffPatternTerm& term) {
    const CDiffFeature& feature = term.feature;
    for (const uint8_t side : {feature.left, feature.top, feature.right, feature.bottom})
        archive.Write<uint8_t>(side);
    archive.Write<int16_t>(term.weight);
    archive.Write<DiffFeatureType>(feature.type);
    WriteZeros(archive, 1);
    if (feature.type == DiffFeatureType::GraphemePair)
        archive.Write<int16_t>(feature.firstGrapheme);
    else
        archive.Write<DiffDirection>(feature.direction);
    archive.Write<int16_t>(feature.secondGrapheme);
    archive.Write<uint8_t>(feature.defaultValue);
    WriteZeros(archive, 1);
}

}  // namespace

bool CDiffPattern::IsEmpty() const {
    return !isDisabled && omnifontCoefficient == 0 && rasterCoefficient == 0 && weights == decltype(weights){};
}

bool CDiffPattern::IsValid() const {
    return isDisabled ||
           (divisor >= 1 && std::ranges::all_of(terms, &CDiffFeature::IsValid, &CDiffPatternTerm::feature));
}

// The flag is set even when count is 0, so any call takes the pattern out of scoring.
void CDiffPattern::RemoveTerms(int first, int count) {
    CVX_ASSERT(first >= 0 && count >= 0 && first + count <= std::ssize(terms));
    terms.erase(terms.begin() + first, terms.begin() + first + count);
    isDisabled = true;
}

// With constant 100, divisor 200 and one term of weight 20 whose feature measures 15, the sum is
// 100 + 300 = 400 and the score 400 * 100 / 200 = 200. The division drops the fraction towards
// zero, so small sums of either sign can score 0.
int CDiffPattern::Score(const COmnifontFeatures& features, const CDiffFeatureInput& input, int omnifontDifference,
                        int rasterDifference) const {
    if (isDisabled)
        return NoScore;
    CVX_ASSERT(divisor >= 1);
    int linearSum = constant + omnifontCoefficient * omnifontDifference + rasterCoefficient * rasterDifference;
    for (int feature = 0; feature < OmnifontFeatureCount; feature++)
        linearSum += weights[feature] * static_cast<int8_t>(features.values[feature]);
    // In 64 bits, not 32: three terms of weight 32767 on a value of 255 already pass 21474836, where the sum
    // times 100 would wrap; and the result is held off the bounds so that no sum reads as the missing score.
    int64_t sum = linearSum;
    for (const CDiffPatternTerm& term : terms)
        sum += EvaluateDiffFeature(term.feature, input) * term.weight;
    return static_cast<int>(std::clamp<int64_t>(sum * 100 / divisor, 1 - NoScore, NoScore - 1));
}

void CDiffPattern::ReadBody(Cvx::CArchive& archive) {
    for (int16_t* field : {&constant, &divisor, &omnifontCoefficient, &rasterCoefficient})
        *field = archive.Read<int16_t>();
    isDisabled = archive.Read<bool>();
    // Each weight is a single byte, so the array is filled as raw bytes with no byte order to
    // mind.
    archive.ReadBytes(weights.data(), weights.size());
}

void CDiffPattern::ReadTerms(Cvx::CArchive& archive) {
    // A negative count stands for no terms: the record reads none and scores without them, so it is no reason to
    // refuse the file, least of all for a record that is dropped.
    const int16_t count = archive.Read<int16_t>();
    terms.resize(archive.CheckCount(std::max<int>(count, 0), TermSize));
    for (CDiffPatternTerm& term : terms)
        term = ReadTerm(archive);
}

void CDiffPattern::WriteBody(Cvx::CArchive& archive) const {
    for (const int16_t field : {constant, divisor, omnifontCoefficient, rasterCoefficient})
        archive.Write<int16_t>(field);
    archive.Write<uint8_t>(isDisabled);
    archive.WriteArray<int8_t>(weights);
}

void CDiffPattern::WriteTerms(Cvx::CArchive& archive) const {
    // The count is stored in 16 bits and a longer list would come back with a wrong or negative
    // count.
    CVX_ASSERT(terms.size() <= INT16_MAX);
    archive.Write<int16_t>(static_cast<int16_t>(terms.size()));
    for (const CDiffPatternTerm& term : terms)
        WriteTerm(archive, term);
}

}  // namespace Draveth
