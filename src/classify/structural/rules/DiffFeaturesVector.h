#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "classify/patterns/RecVariant.h"
#include "classify/patterns/RecVariantList.h"
#include "geometry/FixedNumber.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

class CCalligraphAnalyzerContext;

/// Stands for a feature that the image does not have; the pattern's default counts instead.
inline constexpr CFixedNumber UndefinedFeature = CFixedNumber::FromRaw(INT32_MIN);

enum class DiffVerdict : uint8_t { None, FirstWins, SecondWins };

/// The question put to a differential rule, which of two readings the image shows, and its answer: features for a
/// trained model to weigh, or an outright verdict.
class CDiffFeaturesVector {
public:
    /// Two readings that stand in no list, and so have no list word.
    CDiffFeaturesVector(CRecVariant& first, CRecVariant& second, CCalligraphAnalyzerContext& context)
        : first(&first), second(&second), context(&context) {}
    /// Two entries of a variant list, with their words.
    CDiffFeaturesVector(CRecVariantEntry& first, CRecVariantEntry& second, CCalligraphAnalyzerContext& context)
        : first(&first), second(&second), listWords{&first.tag, &second.tag}, context(&context) {}
    /// A record of its own: copies of the other's two readings with their list words, which it owns, the same
    /// context, and the features and the verdict as they stand.
    CDiffFeaturesVector(const CDiffFeaturesVector& other);
    CDiffFeaturesVector& operator=(const CDiffFeaturesVector&) = delete;
    ~CDiffFeaturesVector();

    CRecVariant& First() const { return *first; }
    CRecVariant& Second() const { return *second; }
    CCalligraphAnalyzerContext& Context() const { return *context; }
    /// The word that the list keeps beside the first (0) or second (1) reading; 0 for a reading in no list.
    intptr_t ListWord(int index) const;

    // The three ways to push have different scales, and the trained weights rely on them.

    /// As it is. Counts, truth values and directions come this way, through FixedFromInt.
    void PushFeature(CFixedNumber value) { features.push_back(value); }
    /// Times 256. Ratios and other numbers come this way.
    void PushFeatureShifted(CFixedNumber value) { PushFeature(256 * value); }
    /// 256 for a right angle. The degrees come as a fixed number like any other, so that a right angle is 256 as a
    /// number, 262144 as it is stored: the scale that the trained weights were made with.
    void PushAngleFeature(CFixedNumber degrees) { PushFeature(CFixedNumber::FromRaw((256 * degrees).Raw() / 90)); }
    void PushUndefinedFeature() { PushFeature(UndefinedFeature); }
    void ClearFeatures() { features.clear(); }
    std::span<const CFixedNumber> Features() const { return {features.begin(), features.end()}; }

    void SetVerdict(DiffVerdict newVerdict) { verdict = newVerdict; }
    DiffVerdict Verdict() const { return verdict; }

    // What the classifiers say of the pair; see CCalligraphAnalyzerContext.
    int RasterPairDistance() const;
    int OmnifontPairScore() const;
    int RasterDistanceDifference() const;
    CFixedNumber OmnifontDistanceDifference() const;
    CFixedNumber ContourDistanceDifference() const;

    /// The two readings, for traces.
    std::string ToText() const;

private:
    /// The readings of a copy; none for a record over the caller's.
    std::unique_ptr<std::array<CRecVariantEntry, 2>> ownReadings;
    CRecVariant* first;
    CRecVariant* second;
    /// Where the list keeps the words of the two readings; null for readings in no list.
    std::array<const intptr_t*, 2> listWords{};
    CCalligraphAnalyzerContext* context;
    Cvx::CFastArray<CFixedNumber, 10> features;
    DiffVerdict verdict = DiffVerdict::None;
};

}  // namespace Draveth
