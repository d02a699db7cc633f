/*
 * Divides each reading of a word into leading punctuation, body and trailing punctuation by the
 * model's letter sets, then drops the readings that break a rule. MatchWord drives this in three
 * passes over one list: the leading split, the trailing split and the checks. The splits may
 * insert copies for a second reading, and the later passes take those in too. The checks narrow
 * the candidates in place, and a false result means that the variant goes.
 */
#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/letters/StandardLetters.h"

// The test that every model puts a word to.
namespace Draveth {
namespace {

constexpr Letter LetterMiddleDot = "blt1"_letter;
constexpr Letter LetterBar = "|"_letter;

/// In a machine-readable font these shapes are told apart for sure.
struct CFixedReading {
    Grapheme grapheme;
    Letter letter;
};
constexpr CFixedReading OcrAOnlyReadings[] = {
    {"1"_grapheme, "1"_letter}, {"|"_grapheme, "|"_letter}, {"ocra_0"_grapheme, "0"_letter}};
constexpr CFixedReading OcrAFalseReadings[] = {
    {"O"_grapheme, "0"_letter}, {"O1"_grapheme, "0"_letter}, {"I"_grapheme, "1"_letter}, {"I"_grapheme, "l"_letter},
    {"I"_grapheme, "|"_letter}, {"l"_grapheme, "1"_letter},  {"l"_grapheme, "I"_letter}, {"l"_grapheme, "|"_letter}};
// Tables applied with `keep` need a single row for each shape, because a second row would remove
// the letter that the first one kept. OcrAFalseReadings may repeat a shape, as each row takes away
// just one letter.
constexpr CFixedReading OcrBOnlyReadings[] = {{"ocra_0"_grapheme, "0"_letter}, {"ocrb_OU"_grapheme, "O"_letter}};

/// Keeps, or removes, the letters that the table gives for their shapes. False when a letter is left with none.
bool ApplyReadings(CContextVariant& variant, std::span<const CFixedReading> table, bool keep) {
    for (int i = 0; i < variant.LetterCount(); i++)
        for (const CFixedReading& row : table)
            if (row.grapheme == variant[i].grapheme &&
                !variant.KeepLettersIf(i, [&](Letter letter) { return (letter == row.letter) == keep; }))
                return false;
    return true;
}

bool CheckFixedFonts(CContextVariant& variant, CLineTypeFlags lineType) {
    if (lineType.Has(LineType::OcrA) &&
        !(ApplyReadings(variant, OcrAOnlyReadings, true) && ApplyReadings(variant, OcrAFalseReadings, false)))
        return false;
    return !lineType.Has(LineType::OcrB) || ApplyReadings(variant, OcrBOnlyReadings, true);
}

/// A drop capital is a capital, and starts its word.
bool CheckCapitalStart(CContextVariant& variant, bool isBaseLanguage) {
    const auto isDropCapital = [&](int i) { return variant[i].piece->flags.Has(LetterPieceFlag::DropCapital); };
    // Small letters go only when the drop capital has another candidate, so the removal can't
    // empty it. One that reads only as small letters stays as it is.
    if (isDropCapital(0) && isBaseLanguage && variant.HasLetterOutsideSet(0, Tongara::LinguisticSmallLetters)) {
        const bool kept = variant.RemoveLettersInSet(0, Tongara::LinguisticSmallLetters);
        CVX_ASSERT(kept);
    }
    return !AnyIndex(1, variant.LetterCount(), isDropCapital);
}

/// Catalan has the middle dot only between two l's.
void CheckMiddleDots(CContextVariant& variant) {
    const auto standsBetween = [&](int i, Letter before, Letter after) {
        return i > variant.bodyStart && i < variant.bodyEnd - 1 && variant.HasCandidate(i - 1, before) &&
               variant.HasCandidate(i + 1, after);
    };
    constexpr Letter Small = "l"_letter, Capital = "L"_letter;
    for (int i = variant.bodyStart; i < variant.bodyEnd; i++) {
        if (!variant.HasCandidate(i, LetterMiddleDot) || standsBetween(i, Small, Small) ||
            standsBetween(i, Capital, Capital) || standsBetween(i, Capital, Small))
            continue;
        // A dot with no other candidate can't be removed without emptying the letter, so the
        // variant is penalized instead of dropped.
        if (variant.CandidateCount(i) == 1) {
            variant.flags.Set(VariantFlag::Penalized);
        } else {
            const bool kept = variant.RemoveLetter(i, LetterMiddleDot);
            CVX_ASSERT(kept);
        }
    }
}

}  // namespace

// The order matters: the trailing split stops at `bodyStart`, which the leading split sets, and
// the checks need both borders.
void CModel::MatchWord(CVariantList& list) {
    list.ForEach([&](CContextVariant& variant) { SplitLeadingPart(variant); });
    list.ForEach([&](CContextVariant& variant) { SplitTrailingPart(variant); });
    list.DeleteIf([&](CContextVariant& variant) { return !CheckBody(variant) || !CheckSurroundings(variant); });
}

// The set depends on each letter's own script position as well as on the part, so a superscript is
// held against the superscript set. After a false result the variant may be partly narrowed.
bool CModel::KeepPartLetters(CContextVariant& variant, int from, int to, WordPart part) const {
    return EveryIndex(from, to,
                      [&](int i) { return variant.KeepLettersInSet(i, letterSets(variant[i].position, part)); });
}

/// When the punctuation mark next to the body could also be part of it, makes a copy for that reading.
CContextVariant* CModel::CopyForBorderLetter(CContextVariant& variant, int index, WordPart part) const {
    if (!FitsPart(variant, index, WordPart::Body) ||
        (!variant.HasLetterOutsideSet(index, letterSets(variant[index].position, part)) &&
         !IsVariantAcceptable(variant)))
        return nullptr;
    CContextVariant& copy = InsertCopyBefore(variant);
    // FinishVariants deletes a variant with this flag unless it is confirmed. Without dictionaries
    // the spelling check doesn't run, so the copy goes unflagged.
    if (HasDictionaries())
        copy.flags.Set(VariantFlag::NeedsDictionary);
    return &copy;
}

void CModel::SplitLeadingPart(CContextVariant& variant) const {
    const auto split = [&](CContextVariant& reading, int start) {
        reading.bodyStart = start;
        const bool kept = KeepPartLetters(reading, 0, start, WordPart::Leading);
        CVX_ASSERT(kept);
    };
    int start = 0;
    // The last letter is left to the body even if it fits the leading part: with `bodyEnd` 5 and
    // every letter fitting, `start` stops at 4.
    while (start < variant.bodyEnd - 1 && FitsPart(variant, start, WordPart::Leading))
        start++;
    if (start > 0)
        if (CContextVariant* copy = CopyForBorderLetter(variant, start - 1, WordPart::Leading))
            split(*copy, start - 1);
    // The variant itself is split last, since its border letter loses the candidates that don't
    // fit the leading part, and the copy needs them for its body.
    split(variant, start);
}

void CModel::SplitTrailingPart(CContextVariant& variant) const {
    const int count = variant.LetterCount();
    const auto split = [&](CContextVariant& reading, int end) {
        reading.bodyEnd = end;
        const bool kept = KeepPartLetters(reading, end, count, WordPart::Trailing);
        CVX_ASSERT(kept);
    };
    int end = count;
    while (end > variant.bodyStart + 1 && FitsPart(variant, end - 1, WordPart::Trailing))
        end--;
    // With six letters of which the last two fit the trailing part, `end` is 4 and the copy's body
    // ends at 5. A border letter that may be the line end gets no copy.
    if (end < count && !variant.HasCandidate(end, LetterNewLine))
        if (CContextVariant* copy = CopyForBorderLetter(variant, end, WordPart::Trailing))
            split(*copy, end + 1);
    split(variant, end);
}

bool CModel::CheckBody(CContextVariant& variant) const {
    // The body is narrowed first, so that the line break check sees only hyphens that the body
    // allows.
    if (!KeepPartLetters(variant, variant.bodyStart, variant.bodyEnd, WordPart::Body) || !CheckLineBreaks(variant))
        return false;
    if (!allowsRepeatedSeparators && !CheckSeparatorRepeats(variant))
        return false;
    return allowsEdgeSeparators || (variant.RemoveLettersInSet(variant.bodyStart, separatorLetters) &&
                                    variant.RemoveLettersInSet(variant.bodyEnd - 1, separatorLetters));
}

/// The rules that come from the language, the word's place on the line and the kind of print.
bool CModel::CheckSurroundings(CContextVariant& variant) const {
    const bool isBaseLanguage = IsBaseLanguage();
    if (isBaseLanguage && !ignoresMiddleDotRule && Tongara::GetPrimaryLanguage(language) == "Catalan"_language)
        CheckMiddleDots(variant);
    if (isBaseLanguage && !fragment->flags.Has(WordArcFlag::StartsAlone))
        CheckBullets(variant);
    if (!CheckCapitalStart(variant, isBaseLanguage))
        return false;
    const CLineTypeFlags lineType = fragment->LineFlags();
    if (isBaseLanguage && lineType.HasAny({LineType::Italic, LineType::Typewriter, LineType::Index}) &&
        !EveryIndex(0, variant.LetterCount(), [&](int i) { return variant.RemoveLetter(i, LetterBar); }))
        return false;
    return CheckFixedFonts(variant, lineType);
}

/// A line may end after the word, or inside it behind a hyphen; a carry hyphen stands nowhere else.
bool CModel::CheckLineBreaks(CContextVariant& variant) const {
    const int last = variant.LetterCount() - 1;
    for (int i = last; i >= 0; i--) {
        if (!variant.HasCandidate(i, LetterNewLine)) {
            if (!variant.RemoveLetter(i, LetterCarry))
                return false;
        } else if (i != last || i < variant.bodyEnd) {
            // CanBreakLineAt has to come first: it ensures that both `i + 1` and `i - 2` lie in
            // the body. A letter there that can only be a separator rejects the variant.
            if (!CanBreakLineAt(variant, i) || !variant.RemoveLettersInSet(i + 1, separatorLetters) ||
                !variant.RemoveLettersInSet(i - 2, separatorLetters))
                return false;
            // Steps over the hyphen before the break, which would otherwise lose its carry reading
            // in the next round.
            i--;
        }
    }
    return true;
}

bool CModel::CanBreakLineAt(const CContextVariant& variant, int index) const {
    // The break needs a letter before its hyphen and one after itself. With a body from 0 to 6,
    // `index` may be 2 to 4.
    if (variant.flags.Has(VariantFlag::NotForDictionary) || index <= variant.bodyStart + 1 ||
        index >= variant.bodyEnd - 1)
        return false;
    if (!variant.HasCandidate(index - 1, LetterCarry) && !variant.HasCandidate(index - 1, LetterHyphen))
        return false;
    // Only Greek leaves a single letter on a line.
    const bool leavesOneLetter = index <= variant.bodyStart + 2 || index >= variant.bodyEnd - 2;
    // In that same body only a break at 3 leaves two letters on both sides; 2 and 4 leave one.
    return !leavesOneLetter || (item && analizer.GetLanguageAlphabetClass(*item) == GraphicsType::Greek);
}

bool CModel::CheckSeparatorRepeats(const CContextVariant& variant) const {
    bool isAfterSeparator = false;
    for (int i = variant.bodyStart; i < variant.bodyEnd - 1; i++) {
        // A purely neutral letter is passed over without clearing `isAfterSeparator`, so
        // separators with only neutral letters between them still count as repeated.
        if (!variant.HasLetterOutsideSet(i, neutralLetters))
            continue;
        // A letter counts as a separator only if it can be nothing else.
        const bool isSeparator =
            !variant.HasLetterOutsideSet(i, separatorLetters) && !variant.HasCandidateInSet(i, neutralLetters);
        if (isSeparator && isAfterSeparator)
            return false;
        isAfterSeparator = isSeparator;
    }
    return true;
}

void CModel::CheckBullets(CContextVariant& variant) const {
    for (int i = 0; i < variant.bodyStart; i++) {
        // A mark before the body that has another reading loses its bullet readings; one that can
        // only be a bullet costs the variant a penalty, not its place.
        if (variant.HasLetterOutsideSet(i, bulletLetters)) {
            const bool kept = variant.RemoveLettersInSet(i, bulletLetters);
            CVX_ASSERT(kept);
        } else {
            variant.flags.Set(VariantFlag::Penalized);
        }
    }
}

}  // namespace Draveth
