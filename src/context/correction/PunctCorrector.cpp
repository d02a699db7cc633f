#include "context/correction/PunctCorrector.h"

#include <algorithm>

#include "classify/patterns/RecVariant.h"
#include "context/analysis/ContextFragment.h"
#include "context/correction/DollarAmounts.h"
#include "context/correction/PunctClasses.h"
#include "context/models/Model.h"
#include "context/spelling/MorphologyHolder.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

const CLetterSet& CapitalOrTitleLetters = CaseMaskLetters[CaseMask::Capital | CaseMask::Title];
// By their plain forms: every accented capital I and every accented small i (whose plain form, like the plain i's, is
// the dotless i) may be of either case. A plain "i" here would name no letter, as none has it for its plain form.
constexpr CLetterSet ILikeBases = "I i. _I"_letters;
constexpr int MinTrustedCapitalWeight = 40;

bool ReadsAt(const CContextVariant& variant, int index, Letter letter) {
    return index >= 0 && index < variant.LetterCount() && variant.FirstCandidate(index) == letter;
}

/// A word of punctuation alone has no body: its last letter stands in, so that the tests below read a letter of it.
int FirstBodyLetter(const CContextVariant& variant) {
    return std::min(variant.bodyStart, variant.LetterCount() - 1);
}

bool IsLowerCaseWord(const CContextVariant& variant) {
    return variant.HasLetterInSet(0, variant.LetterCount(), Tongara::LinguisticSmallLetters) &&
           !variant.HasLetterInSet(0, variant.LetterCount(), CapitalOrTitleLetters) &&
           !variant.HasCandidateInSet(FirstBodyLetter(variant), Tongara::DigitLetters);
}

bool IsRegularDictionaryWord(const CContextVariant& variant) {
    return variant.IsConfirmed() && !variant.flags.Has(VariantFlag::IrregularCase);
}

/// The case of an accented or dotless I cannot be trusted.
bool HasILikeStart(const CContextVariant& variant) {
    const Letter first = variant.FirstCandidate(FirstBodyLetter(variant));
    if (first == LetterCapitalI || first == "i"_letter)
        return false;
    return ILikeBases.Has(GetPunctClass(first)) || first == "_i:"_letter;
}

bool StartsWithMisreadCapitalI(const CContextVariant& variant) {
    const int first = FirstBodyLetter(variant);
    return variant[first].grapheme == GraphemeCapitalI && variant.FirstCandidate(first) == LetterSmallL;
}

bool IsCapitalized(const CContextVariant& variant) {
    return variant.LetterCount() >= 2 && !variant.HasLetterOutsideSet(0, CapitalOrTitleLetters) &&
           !variant.HasLetterInSet(1, variant.LetterCount(), CapitalOrTitleLetters);
}

bool IsInitial(const CContextVariant& variant) {
    return variant.LetterCount() == 2 && variant.bodyStart == 0 && variant.bodyEnd == 1 &&
           ReadsAt(variant, 1, LetterPeriod);
}

}  // namespace

CPunctCorrector::CPunctCorrector(const CContextFragment& word, const CContextFragment* nextWord)
    : word(word), nextWord(nextWord), variant(word.Best()), last(variant.LetterCount() - 1) {}

void CPunctCorrector::Correct() {
    CorrectDollarAmount(word);
    if (variant.bodyEnd == variant.LetterCount() || !variant.model->IsBaseLanguage())
        return;
    CVX_ASSERT(variant.HasOneCandidateEach() && (!nextWord || nextWord->Best().HasOneCandidateEach()));

    const bool isPunctString = variant.model->IsOfModelClass(ModelClass::PunctString);
    if (nextWord) {
        // The next word cannot both continue the sentence and start one, so the comma made here is never turned back.
        const bool toComma = !isPunctString && EndsInDoubtfulFullStop() && NextContinuesSentence();
        if (toComma)
            variant.SetLetterChar(last, LetterComma);
        const bool toFullStop = EndsInDoubtfulComma() && NextStartsSentence();
        CVX_ASSERT(!(toComma && toFullStop));
        if (toFullStop)
            variant.SetLetterChar(last, LetterPeriod);
    } else if (!isPunctString) {
        const bool isFullStop = EndsInDoubtfulFullStop(), isComma = EndsInDoubtfulComma();
        CVX_ASSERT(!(isFullStop && isComma));
        if (isFullStop)
            variant.flags.Set(VariantFlag::LineEndFullStop);
        if (isComma)
            variant.flags.Set(VariantFlag::LineEndComma);
    }
}

bool CPunctCorrector::IsAbbreviationLike() const {
    if (variant.IsConfirmed() && variant.flags.Has(VariantFlag::IncludesDot))
        return true;
    int maxLength = CParlexMorphologyHolder::GetDictionaryLanguages(false).Has(variant.model->Language()) ? 3 : 4;
    // On an underlined line the limit is taken as written, set to -2 rather than lowered by two; the floor of two
    // letters then lifts it back, so that there it is two whatever the next word holds.
    if (word.LineFlags().Has(LineType::Underlined))
        maxLength = -2;
    if (nextWord) {
        const CContextVariant& next = nextWord->Best();
        if (ReadsAt(next, next.LetterCount() - 1, LetterPeriod) && next.BodyLength() < 5)
            maxLength++;
    }
    maxLength = std::max(maxLength, 2);
    return variant.BodyLength() <= maxLength && variant.bodyEnd == last && variant.HasCandidate(last, LetterPeriod);
}

bool CPunctCorrector::EndsInDoubtfulFullStop() const {
    const bool isEllipsis = ReadsAt(variant, last - 1, LetterPeriod) && ReadsAt(variant, last - 2, LetterPeriod);
    return ReadsAt(variant, last, LetterPeriod) && !isEllipsis &&
           (IsRegularDictionaryWord(variant) || variant.model->IsOfModelClass(ModelClass::PhoneNumber)) &&
           !IsAbbreviationLike();
}

bool CPunctCorrector::EndsInDoubtfulComma() const {
    return ReadsAt(variant, last, LetterComma) && !variant[last].piece->flags.Has(LetterPieceFlag::CommaConfirmed) &&
           IsLowerCaseWord(variant);
}

bool CPunctCorrector::NextContinuesSentence() const {
    const CContextVariant& next = nextWord->Best();
    const Cvx::CRect start = next.ReadingRect(next.FirstReadLetter());
    const bool isNear =
        start.IsEmpty() || start.left - variant.ReadingRect(variant.LastReadLetter()).right <= 3 * word.height;
    const bool startsWithDots = ReadsAt(next, 0, LetterPeriod) && ReadsAt(next, 1, LetterPeriod);
    return isNear && !next.model->IsOfModelClass(ModelClass::UnmodelWord) && IsLowerCaseWord(next) && !startsWithDots &&
           !HasILikeStart(next) && !StartsWithMisreadCapitalI(next);
}

bool CPunctCorrector::NextStartsSentence() const {
    const CContextVariant& next = nextWord->Best();
    return next.model->IsOfModelClass(ModelClass::Word) && IsRegularDictionaryWord(next) &&
           !nextWord->HasFinalVariant() && IsCapitalized(next) && next[0].Reading().weight >= MinTrustedCapitalWeight &&
           !IsInitial(next) && !HasILikeStart(next);
}

}  // namespace Draveth
