#include "interpreter/ValueText.h"

#include <algorithm>

#include "classify/patterns/RecVariant.h"
#include "classify/structural/rules/RuleContext.h"
#include "geometry/NumberText.h"
#include "platform/corvix/Text.h"

namespace Draveth::Interp {

namespace {

std::u16string Utf16(const std::string& text) {
    return Cvx::ToUtf16(text);
}

std::u16string PartText(const CImageContourPart* part) {
    if (part == nullptr)
        return u"Null";
    return part->HasContour() ? ValueText(part->BoundingRect()) : u"Undefined";
}

}  // namespace

std::u16string ValueText(const std::u16string& value) {
    return value;
}

std::u16string ValueText(int32_t value) {
    return Utf16(Cvx::Format("%d", value));
}

std::u16string ValueText(bool value) {
    return value ? u"true" : u"false";
}

std::u16string ValueText(CFixedNumber value) {
    return FormatNumberForScript(value);
}

std::u16string ValueText(CImagePoint value) {
    return Utf16(Cvx::Format("(%d, %d)", value.x, value.y));
}

std::u16string ValueText(const CImageLine& value) {
    return u"{ " + ValueText(value.origin) + u", " + ValueText(value.direction) + u" }";
}

std::u16string ValueText(const CImageSegment& value) {
    return ValueText(value.start) + u" - " + ValueText(value.end);
}

std::u16string ValueText(const CImageVector& value) {
    // Only the low half of each component is shown, as a signed number.
    return Utf16(Cvx::Format("(%d, %d)", static_cast<int16_t>(static_cast<uint16_t>(value.dx)),
                             static_cast<int16_t>(static_cast<uint16_t>(value.dy))));
}

std::u16string ValueText(const CImageRect& value) {
    return Utf16(Cvx::Format("(%d, %d) - (%d, %d)", value.left, value.top, value.right, value.bottom));
}

std::u16string ValueText(const CContourPixel& value) {
    return value.IsDefined() ? ValueText(value.Point()) : u"Undefined";
}

// A plain pointer's text is its record's: the host hands the rules only records that live, and a variable that was
// never given one shows as unassigned before its value is read; so for the variant, the feature pair, the context and
// the probable graphemes below.
std::u16string ValueText(const CStructFirstLevelDecision* value) {
    CVX_ASSERT(value != nullptr);
    return Utf16(std::string(StructDecisionName(value->State())));
}

std::u16string ValueText(CRecVariant* value) {
    CVX_ASSERT(value != nullptr);
    return Utf16(RecVariantToString(*value));
}

std::u16string ValueText(const Cvx::CPtr<CImageContourPart>& value) {
    return PartText(value.Ptr());
}

std::u16string ValueText(const Cvx::CPtr<CSingleContourPart>& value) {
    return PartText(value.Ptr());
}

std::u16string ValueText(const Cvx::CPtr<CConnectedContour>& value) {
    return PartText(value.Ptr());
}

std::u16string ValueText(const Cvx::CPtr<CMultipleContourParts>& value) {
    return PartText(value.Ptr());
}

std::u16string ValueText(const CDiffFeaturesVector* value) {
    CVX_ASSERT(value != nullptr);
    return Utf16(value->ToText());
}

std::u16string ValueText(CCalligraphAnalyzerContext* value) {
    CVX_ASSERT(value != nullptr);
    // The file name of a font type cannot hold the hyphen that its name has. The name comes from the engine's own
    // choice of pattern set, never from a page or a file, so a font type without a text here is a mistake of ours.
    static constexpr std::u16string_view Shown[] = {u"Normal",  u"Bold",       u"Italic",
                                                    u"Printer", u"Typewriter", u"Underline"};
    const std::u16string& fontType = value->FontType();
    if (fontType == u"OCR_B")
        return u"OCR-B";
    CVX_ASSERT(std::ranges::find(Shown, fontType) != std::end(Shown));
    return fontType;
}

std::u16string ValueText(const Cvx::CPtr<CRecognizerImage>& value) {
    return value != nullptr ? ValueText(value->Rect()) : u"Null";
}

std::u16string ValueText(const CImageArc& value) {
    return value.IsUndefined() ? u"Undefined" : ValueText(value.owner);
}

std::u16string ValueText(const CImageStick& value) {
    return value.IsUndefined() ? u"Undefined" : value.ToText();
}

std::u16string ValueText(const std::shared_ptr<CStickExtractionParams>& value) {
    return value != nullptr ? value->ToText() : u"Null";
}

std::u16string ValueText(const CStructPatternsProbableGraphemes* value) {
    CVX_ASSERT(value != nullptr);
    std::u16string text;
    for (const auto& entry : value->Weighted())
        text += Utf16(GraphemeName(entry.grapheme)) + u" ";
    return text;
}

Cvx::CPtr<CMultipleContourParts> SnapshotOf(const Cvx::CPtr<CMultipleContourParts>& value) {
    if (value == nullptr)
        return nullptr;
    auto copy = Cvx::MakeObject<CMultipleContourParts>();
    copy->AddAll(*value);
    return copy;
}

}  // namespace Draveth::Interp
