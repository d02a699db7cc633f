#include "classify/structural/rules/DiffFeaturesVector.h"

#include "classify/patterns/RecVariant.h"
#include "classify/structural/rules/RuleContext.h"

namespace Draveth {

intptr_t CDiffFeaturesVector::ListWord(int index) const {
    CVX_ASSERT(index == 0 || index == 1);
    const intptr_t* word = listWords[static_cast<size_t>(index)];
    return word != nullptr ? *word : 0;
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
