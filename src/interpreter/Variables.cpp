/*
 * Gives tracers a copy of a variable that they can turn into text later. MakeWrapper passes the
 * value through SnapshotOf and stores the result in a wrapper, which formats it only when its text
 * is asked for.
 */
#include "interpreter/Variables.h"

#include "interpreter/ValueText.h"
#include "platform/corvix/Object.h"

namespace Draveth::Interp {

namespace {

/// A copy of a variable, for a tracer. Objects and records that it points to are shared with the variable, but for
/// the set of contour parts that SnapshotOf copies.
template <class S>
class CQelVariableWrapper final : public Qel::IQelVariableWrapper {
public:
    CQelVariableWrapper() = default;
    explicit CQelVariableWrapper(S value) : assigned(true), value(std::move(value)) {}

    // The qualification is needed: inside the class the member's name hides the free functions.
    std::u16string ValueText() const override { return assigned ? Interp::ValueText(value) : u"???"; }
    void Reserved(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}

private:
    bool assigned = false;
    S value{};
};

}  // namespace

template <class V>
Cvx::CPtr<Qel::IQelVariableWrapper> CVariable<V>::MakeWrapper() const {
    using CWrapper = CQelVariableWrapper<decltype(SnapshotOf(value))>;
    // Returns before SnapshotOf, so an unassigned value is not copied or shown.
    if (!assigned)
        return Cvx::MakeObject<CWrapper>();
    return Cvx::MakeObject<CWrapper>(SnapshotOf(value));
}

// One instantiation for each C++ type, not for each rule type: int32_t covers integers, angles,
// coordinates and directions. A new value type needs a line here, since MakeWrapper is defined in
// this file.
template class CVariable<std::u16string>;
template class CVariable<int32_t>;
template class CVariable<bool>;
template class CVariable<CFixedNumber>;
template class CVariable<CImagePoint>;
template class CVariable<CImageLine>;
template class CVariable<CImageSegment>;
template class CVariable<CImageVector>;
template class CVariable<CImageRect>;
template class CVariable<CContourPixel>;
template class CVariable<CStructFirstLevelDecision*>;
template class CVariable<CRecVariant*>;
template class CVariable<Cvx::CPtr<CImageContourPart>>;
template class CVariable<Cvx::CPtr<CSingleContourPart>>;
template class CVariable<Cvx::CPtr<CConnectedContour>>;
template class CVariable<Cvx::CPtr<CMultipleContourParts>>;
template class CVariable<CDiffFeaturesVector*>;
template class CVariable<CCalligraphAnalyzerContext*>;
template class CVariable<Cvx::CPtr<CRecognizerImage>>;
template class CVariable<CImageArc>;
template class CVariable<CImageStick>;
template class CVariable<std::shared_ptr<CStickExtractionParams>>;
template class CVariable<CStructPatternsProbableGraphemes*>;

}  // namespace Draveth::Interp
