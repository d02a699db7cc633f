#include "classify/structural/rules/DiffFeaturesVector.h"

#include "classify/patterns/RecVariant.h"
#include "classify/structural/rules/RuleContext.h"

namespace Draveth {

// The readings are copied alone, without the word that a list keeps beside each of its entries: the readings of a
// pair need not stand in a list (the structural pair score makes its two on their own), and nothing reads that word
// through a pair.
CDiffFeaturesVector::CDiffFeaturesVector(const CDiffFeaturesVector& source)
    : ownReadings(std::make_unique<std::array<CRecVariant, 2>>(std::array{*source.first, *source.second})),
      context(source.context),
      features(source.features),
      verdict(source.verdict) {
    first = &(*ownReadings)[0];
    second = &(*ownReadings)[1];
}

CDiffFeaturesVector::~CDiffFeaturesVector() = default;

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
