#include "engine/text/LetterRecords.h"

#include "context/analysis/ContextVariant.h"
#include "context/models/Model.h"
#include "engine/page/LineScales.h"
#include "engine/text/LetterWeights.h"
#include "fragment/LineFragment.h"

#include <algorithm>
#include <cmath>

namespace Draveth {
namespace {

/// A piece in page pixels: its columns turned back on a mirrored line, its rows moved to the page, the scale undone.
/// Each value fits 16 bits: a block image is refused beyond 32766 pixels either way.
Cvx::CRect RectOnPage(Cvx::CRect rect, const CLine& line) {
    const CLineDescription& description = line.Description();
    rect = line.UnmirroredColumns(rect);
    const auto onPage = [&](int value) { return ScaleByPowerOfTwo(value, -description.scaleExponent); };
    const int left = onPage(rect.left), top = onPage(description.origin.y + rect.top);
    const Cvx::CRect result{left, top, std::max(onPage(rect.right), left + 1),
                            std::max(onPage(description.origin.y + rect.bottom), top + 1)};
    const auto fits = [](int value) { return value >= INT16_MIN && value <= INT16_MAX; };
    CVX_ASSERT(fits(result.left) && fits(result.top) && fits(result.right) && fits(result.bottom));
    return result;
}

bool MeetsSpan(const Cvx::CShortRect& rect, const std::vector<CErasedSpan>& spans) {
    return std::ranges::any_of(
        spans, [&](const CErasedSpan& span) { return span.left < rect.right && rect.left < span.right; });
}

Cvx::CFlags<TextLetterFlag> FlagsOf(const CContextVariant& word, const CContextLetter& letter) {
    using enum TextLetterFlag;
    const CRecVariant& reading = letter.Reading();
    const CLineTypeFlags type = letter.arc->LineKinds();
    const CErasedSpans& erased = letter.arc->Line().ErasedSpans();
    const int style = reading.flags.HasAny({RVF_Cache, RVF_Taught}) ? reading.style : 0;

    Cvx::CFlags<TextLetterFlag> flags;
    flags.Set(Italic, (style & RVS_Italic) != 0 || type.Has(LineType::Italic));
    flags.Set(Bold, (style & RVS_Bold) != 0);
    flags.Set(NotBold, (style & RVS_NotBold) != 0);
    flags.Set(Underlined, type.Has(LineType::Underlined) && MeetsSpan(letter.piece->rect, erased.underlines));
    flags.Set(StruckOut, type.Has(LineType::StruckThrough) && MeetsSpan(letter.piece->rect, erased.strikeThroughs));
    // The two marks are one field of two bits: a reading that carries both is neither lowered nor raised.
    flags.Set(Subscript, reading.Has(RVF_Subscript) && !reading.Has(RVF_Superscript));
    flags.Set(Superscript, reading.Has(RVF_Superscript) && !reading.Has(RVF_Subscript));
    flags.Set(SmallCapital, word.IsSmallCapitals());
    flags.Set(DropCapital, letter.piece->flags.Has(LetterPieceFlag::DropCapital));
    flags.Set(OfMarkedModel, word.model->MarkerWord() != 0);
    flags.Set(Carry, letter.flags.Has(ContextLetterFlag::Carry));
    return flags;
}

void MeasureInk(CTextLetterRecord& record, const CImageRecognizer& piece) {
    const auto clamped = [](double value) { return static_cast<uint16_t>(std::clamp(value, 1.0, double{INT16_MAX})); };
    const CLineDescription& line = piece.Line().Description();
    int inkArea = 0;
    // A piece without an image has no ink, and the estimate of an empty outline is 0: the line's mark is left.
    const double strokeWidth = (piece.HasImage() ? piece.StrokeMeasure(inkArea) : 0) + line.strokeMark;
    record.strokeWidth = clamped(std::round(std::ldexp(10 * strokeWidth, -line.scaleExponent)));
    record.inkArea = clamped(std::ldexp(inkArea, -2 * line.scaleExponent));
}

}  // namespace

CTextLetterRecord MakeLetterRecord(const CContextVariant& word, int index) {
    const CContextLetter& letter = word[index];
    const CRecVariant& reading = letter.Reading();
    CTextLetterRecord record{.letter = word.FirstCandidate(index),
                             .language = letter.language,
                             // The record's weight is unsigned: a negative one would wrap to a near-certain one.
                             .weight = static_cast<uint16_t>(std::max<int>(reading.weight, 0)),
                             .flags = FlagsOf(word, letter),
                             .rect = RectOnPage(letter.piece->rect, letter.arc->Line())};
    if (reading.Has(RVF_Percentage))
        record.percentage = static_cast<int8_t>(reading.percentage);
    if (letter.piece->secondGrapheme == reading.grapheme) {
        record.patternReference = letter.piece->secondPattern;
        record.patternVariant = letter.piece->secondPatternVariant;
    }
    LetterWeightInfoCalculator(record, reading);
    MeasureInk(record, *letter.arc);
    return record;
}

}  // namespace Draveth
