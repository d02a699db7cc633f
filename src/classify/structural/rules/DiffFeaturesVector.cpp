/*
 * Carries two readings through a differential rule and passes the rule's questions about them to
 * the analyzer context. A record normally points at the caller's readings, while a copy points at
 * readings of its own.
 */
#include "classify/structural/rules/DiffFeaturesVector.h"

#include "classify/patterns/RecVariant.h"
#include "classify/structural/rules/RuleContext.h"

namespace Draveth {

intptr_t CDiffFeaturesVector::ListWord(int index) const {
    CVX_ASSERT(index == 0 || index == 1);
    const intptr_t* word = listWords[static_cast<size_t>(index)];
    return word != nullptr ? *word : 0;
}

// The order of the members matters: ownReadings is declared before the pointers, so the array
// exists when first, second and listWords are aimed into it. Copying the pointers instead would
// tie the new record to the lifetime of the other's readings.
CDiffFeaturesVector::CDiffFeaturesVector(const CDiffFeaturesVector& other)
    : ownReadings(std::make_unique<std::array<CRecVariantEntry, 2>>(std::array<CRecVariantEntry, 2>{
          CRecVariantEntry(*other.first, other.ListWord(0)), CRecVariantEntry(*other.second, other.ListWord(1))})),
      first(&(*ownReadings)[0]),
      second(&(*ownReadings)[1]),
      listWords{&(*ownReadings)[0].tag, &(*ownReadings)[1].tag},
      context(other.context),
      features(other.features),
      verdict(other.verdict) {}

CDiffFeaturesVector::~CDiffFeaturesVector() = default;

// Though const, this may change the readings: the context stores missing estimates in them.
int CDiffFeaturesVector::RasterPairDistance() const {
    return context->RasterPairDistance(*first, *second);
}

int CDiffFeaturesVector::OmnifontPairScore() const {
    return context->OmnifontPairScore(*first, *second);
}

int CDiffFeaturesVector::RasterDistanceDifference() const {
    return context->RasterDistanceDifference(*first, *second);
}

CFixedNumber CDiffFeaturesVector::OmnifontDistanceDifference() const {
    return context->OmnifontDistanceDifference(*first, *second);
}

CFixedNumber CDiffFeaturesVector::ContourDistanceDifference() const {
    return context->ContourDistanceDifference(*first, *second);
}

std::string CDiffFeaturesVector::ToText() const {
    return RecVariantToString(*first) + " / " + RecVariantToString(*second);
}

}  // namespace Draveth
