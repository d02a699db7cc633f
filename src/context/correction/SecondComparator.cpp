#include "context/correction/SecondComparator.h"

#include "classify/patterns/RecVariant.h"
#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/analysis/UserLanguageContext.h"
#include "context/compare/BoundWord.h"
#include "context/compare/GeometryAnalyzer.h"
#include "context/correction/CaseAdjuster.h"
#include "context/correction/CaseVariants.h"
#include "context/correction/ZeroOrLetterO.h"
#include "context/models/Model.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/TranslationTable.h"
#include "line/Line.h"
#include "line/RecognitionState.h"

namespace Draveth {
namespace {

/// A dictionary has already settled the case of the words that it knows.
bool NeedsCaseVariants(const CContextVariant& variant) {
    return !IsOfUserLanguage(variant) &&
           !variant.flags.HasAny({VariantFlag::SmallCapitals, VariantFlag::HasDictionaryMatch, VariantFlag::Confirmed});
}

/// Follows the case that a user pattern was taught in. True when every letter is decided.
bool NarrowByCaseClass(CContextVariant& variant) {
    for (int i = 0; i < variant.LetterCount(); i++) {
        const CRecVariant& reading = variant[i].Reading();
        if (!reading.flags.HasAny({RVF_Cache, RVF_Taught}) || reading.letterCase == VariantCase::None ||
            StickGraphemes.Has(variant[i].grapheme))
            continue;
        // A reading's case is one of the four kinds: a stored pattern with any other is refused as damaged, so no
        // class here stands for an empty set of letters.
        const CLetterSet& letters = CaseMaskLetters[CaseMask::Of(static_cast<LetterCase>(reading.letterCase))];
        if (variant.HasCandidateInSet(i, letters)) {
            const bool kept = variant.KeepLettersInSet(i, letters);
            CVX_ASSERT(kept);
        }
    }
    return !variant.HasSeveralCandidates();
}

/// Prefers the candidates that the grapheme resembles closely.
void FilterByTranslationFlags(CContextVariant& variant, int index) {
    const Grapheme grapheme = variant[index].grapheme;
    // A user grapheme has no rows to look up; it is passed over before the check, since a pattern freed meanwhile
    // leaves its code unregistered.
    if (variant.CandidateCount(index) < 2 || IsUserGrapheme(grapheme))
        return;
    CVX_ASSERT(IsValidGrapheme(grapheme));
    const CTranslationTable& table = variant.model->Analizer().GetTranslationTable(variant.model->Pass());
    const auto isClose = [&](Letter letter) {
        // Only the rows of the word's own mode count, not any row: a stick is a close "i" only in small capitals.
        // With any row, "dealer" printed with a stick for its "l" is read "deaier", and of the pages of books
        // "Southold", "Arriola" and "Pencacolas" are read "Southoid", "Arrioia" and "Pencacoias" (six pages change,
        // 4 characters and 3 words more wrong); the matrix bench pages go from 0.69% to 0.77%.
        const CTranslationRow* row = table.FindWithLetter(grapheme, letter, variant.IsSmallCapitals());
        return row && row->flags.HasAny(
                          {TranslationFlag::Plausible, TranslationFlag::Likely, TranslationFlag::AsGoodAsPrimary});
    };
    if (std::ranges::any_of(variant.GetLetters(index), isClose))
        variant.KeepLettersIf(index, isClose);
}

bool IsConfirmedOne(const CContextVariant& variant, int index) {
    return variant[index].grapheme == GraphemeOne && variant[index].piece->flags.Has(LetterPieceFlag::OneConfirmed) &&
           variant.HasCandidate(index, LetterDigitOne);
}

// In the mode that also narrows: the letters that no trigram of the language allows go here, before the case is set.
void CheckTrigrams(CContextVariant& variant) {
    variant.model->CheckTrigramsOfVariant(variant, true);
}

/// A reading in small capitals that came out without a small letter only repeats the one in capitals.
void DropIdleSmallCapitals(CVariantList& list) {
    for (CContextVariant *variant = list.Last(), *before; variant && list.Count() > 1; variant = before) {
        before = variant->Prev();
        if (variant->IsSmallCapitals() &&
            !variant->HasLetterInSet(0, variant->LetterCount(), Tongara::LinguisticSmallLetters))
            delete variant;
    }
}

}  // namespace

void CSecondComparator::Refine(CVariantList& refined) const {
    BuildVariants(refined);
    for (CContextVariant& variant : refined) {
        if (variant.HasSeveralCandidates() && !NarrowByGeometry(variant) && !NarrowByCaseClass(variant))
            Retranslate(variant);
        CheckTrigrams(variant);
        if (variant.HasSeveralCandidates())
            SettleRemainingLetters(variant);
        CheckTrigrams(variant);
    }
    Spell(refined);
    DropIdleSmallCapitals(refined);
}

void CSecondComparator::BuildVariants(CVariantList& refined) const {
    for (const CContextVariant& original : word.variants) {
        CVariantList readings;
        readings.AddLast(new CContextVariant(original));
        original.model->AdjustVariants(readings);
        CVX_ASSERT(readings.Count() == 1);
        CContextVariant& copy = *readings.First();
        if (!word.LineFlags().Has(LineType::BlockKind3))
            SplitZeroAndO(copy);
        refined.TakeAll(readings);
        if (NeedsCaseVariants(copy))
            AddCaseVariants(copy, refined);
    }
}

/// Keeps the candidates that best suit the size and position of each piece. True when that decides every letter.
bool CSecondComparator::NarrowByGeometry(CContextVariant& variant) const {
    const int height = context.height - GetMargin(word);
    if (context.height == 0 || height < 1)
        return false;

    const CGeometryAnalyzer geometry(variant, height, word.LineFlags());
    for (int i = 0; i < variant.LetterCount(); i++) {
        if (variant.CandidateCount(i) < 2)
            continue;
        const Cvx::CFastArray<Letter, 32> best = geometry.FittingLetters(i);
        variant.SetLetterText(i, {best.begin(), best.end()});
    }
    return !variant.HasSeveralCandidates();
}

void CSecondComparator::Retranslate(CContextVariant& variant) const {
    for (int i = 0; i < variant.LetterCount(); i++) {
        if (variant.CandidateCount(i) < 2)
            continue;
        variant.NarrowLetterByTranslation(i, true, false);
        if (variant.CandidateCount(i) > 1 && StickGraphemes.Has(variant[i].grapheme))
            TellOneFromStick(variant, i);
        // The narrowing takes no weight: what the arc gives for its pass is its left-context table, the one for that
        // pass and its line's slant. Only the narrowing by translation is forced; this one is not, as when the models
        // narrow, so that a letter whose other case the line has shown in this shape keeps its place.
        variant.NarrowLetterByLeftContext(i, word.GetLeftContextTable(), false, false);
        FilterByTranslationFlags(variant, i);
    }
}

/// A stick is no "1" where the text prints its ones in another shape, or much wider.
void CSecondComparator::TellOneFromStick(CContextVariant& variant, int index) const {
    if (variant[index].grapheme == GraphemeOne) {
        if (IsConfirmedOne(variant, index))
            variant.SetLetterChar(index, LetterDigitOne);
        return;
    }
    const Cvx::CShortRect& rect = variant[index].piece->rect;
    const Cvx::rational proportion(rect.Width(), std::max(rect.Height(), 1));
    const Cvx::rational oneProportion = word.Fragment().Line().ReferenceOneProportion();
    if (AnyIndex(0, variant.LetterCount(), [&](int i) { return IsConfirmedOne(variant, i); }) ||
        (oneProportion.Numerator() >= 1 && proportion * 5 < oneProportion * 3)) {
        // Only a letter with other candidates is asked about.
        const bool kept = variant.RemoveLetter(index, LetterDigitOne);
        CVX_ASSERT(kept);
    }
}

void CSecondComparator::SettleRemainingLetters(CContextVariant& variant) const {
    CCaseAdjuster(variant, word.LineFlags().Has(LineType::NoWordSpacing)).Adjust();
    if (!variant.HasSeveralCandidates())
        return;
    variant.flags.Set(VariantFlag::CutToFirstCandidates);
    for (int i = 0; i < variant.LetterCount(); i++)
        variant.SetLetterChar(i, variant.FirstCandidate(i));
}

/// Deletes the prohibited words, unless that would leave the word without a reading.
void CSecondComparator::Spell(CVariantList& list) const {
    CVX_ASSERT(!list.IsEmpty());
    CVariantList prohibited;
    list.First()->model->Analizer().UserLanguageContext().SpellVariantList(list, prohibited, word);
    if (list.IsEmpty())
        list.Take(*prohibited.First());
}

}  // namespace Draveth
