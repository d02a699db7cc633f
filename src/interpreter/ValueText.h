#pragma once

#include <memory>
#include <string>

#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "interpreter/Values.h"

// The texts of rule values, as tracers show them.

namespace Draveth::Interp {

std::u16string ValueText(const std::u16string& value);
std::u16string ValueText(int32_t value);
std::u16string ValueText(bool value);
std::u16string ValueText(CFixedNumber value);
std::u16string ValueText(CImagePoint value);
std::u16string ValueText(const CImageLine& value);
std::u16string ValueText(const CImageSegment& value);
std::u16string ValueText(const CImageVector& value);
std::u16string ValueText(const CImageRect& value);
std::u16string ValueText(const CContourPixel& value);
std::u16string ValueText(const CStructFirstLevelDecision* value);
std::u16string ValueText(CRecVariant* value);
std::u16string ValueText(const Cvx::CPtr<CImageContourPart>& value);
std::u16string ValueText(const Cvx::CPtr<CSingleContourPart>& value);
std::u16string ValueText(const Cvx::CPtr<CConnectedContour>& value);
std::u16string ValueText(const Cvx::CPtr<CMultipleContourParts>& value);
std::u16string ValueText(const CDiffFeaturesVector* value);
std::u16string ValueText(CCalligraphAnalyzerContext* value);
std::u16string ValueText(const Cvx::CPtr<CRecognizerImage>& value);
std::u16string ValueText(const CImageArc& value);
std::u16string ValueText(const CImageStick& value);
std::u16string ValueText(const std::shared_ptr<CStickExtractionParams>& value);
std::u16string ValueText(const CStructPatternsProbableGraphemes* value);

/// What a wrapper keeps of a value: the set of a multiple-contour-parts value is copied, so that later changes of the
/// run's set do not show; anything else is the value itself. A record that it points to (the context, a decision, a
/// feature pair, their readings and probable graphemes: the caller's, not the run's) is shared, read as it stands when
/// the text is asked for, and must outlive the wrapper. The engine asks at once: an error takes the state's text where
/// the run stops, and a list of the variables takes each text as it is filled. The rule log's account of its
/// snapshots gives a decision and a feature pair deep copies; the account of the wrappers themselves, which makes
/// them, copies a pointer as it copies any value and shares what it points to, and that is followed here.
template <class V>
V SnapshotOf(const V& value) {
    return value;
}
Cvx::CPtr<CMultipleContourParts> SnapshotOf(const Cvx::CPtr<CMultipleContourParts>& value);

}  // namespace Draveth::Interp
