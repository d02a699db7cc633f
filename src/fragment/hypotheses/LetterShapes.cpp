// What the words read so far show of the shapes and proportions of their letters.

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextVariant.h"
#include "context/models/Model.h"
#include "context/trigram/LeftContextTranslationsTable.h"
#include "fragment/hypotheses/LeftContextChecks.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"

namespace Draveth {
namespace {

using Cvx::rational;

constexpr CLetterSet SmallC = "_с c"_letters;
constexpr CLetterSet SmallE = "_е e"_letters;

bool SharesPiece(const CContextVariant& word, int index) {
    return (index > 0 && word[index - 1].piece == word[index].piece) ||
           (index + 1 < word.LetterCount() && word[index + 1].piece == word[index].piece);
}

/// Width over height of a counted letter's piece, which has ink and so rows and columns.
rational Proportion(const CContextLetter& letter) {
    const Cvx::CShortRect& rect = letter.piece->rect;
    CVX_ASSERT(!rect.IsEmpty());
    return {rect.Width(), rect.Height()};
}

void AddToMean(rational& mean, int& count, rational sample) {
    mean = mean * rational(count, count + 1) + sample / (count + 1);
    count++;
}

void UpdateLeftContextTranslations(Cvx::CPtr<CLeftContextTranslationsTable>& table, const CContextVariant& word) {
    if (table->RefCount() > 1)
        table = Cvx::MakeObject<CLeftContextTranslationsTable>(*table);
    // The expected shapes go in once, before the update records its first reading, as they do at the left-context
    // test's first look at an empty table: whichever comes first enters them. Entered only by the test, a table whose
    // first words were recorded before any test (every letter with a single candidate, so nothing was compared) would
    // never get them, and a later cursive "a" would not be charged as another shape of the letter.
    table->SeedOnFirstUse(CContextAnalizer::Current().ParamsTextType() == TextType::Gothic);
    for (int i = 0; i < word.LetterCount(); i++) {
        const int neededWeight = word.IsConfirmed() && word.IsInBody(i) ? UsableWeight : ExcellentWeight;
        if (SharesPiece(word, i) || word[i].Reading().weight < neededWeight || word.HasUntranslatedLetter(i))
            continue;
        for (Letter letter : word.GetLetters(i))
            table->RecordLetter(word, i, letter);
    }
}

/// Width over height of the letters of ordinary width; 0 when there are fewer than two.
rational MeanProportion(const CContextVariant& word) {
    rational sum;
    int count = 0;
    for (int i = 0; i < word.LetterCount(); i++) {
        const CContextLetter& letter = word[i];
        if (SharesPiece(word, i) || letter.grapheme == GraphemeUnknown || letter.Reading().IsShifted() ||
            NarrowGraphemes.Has(letter.grapheme) || !word.HasCandidateInSet(i, Tongara::LinguisticLetters))
            continue;
        sum += Proportion(letter);
        count++;
    }
    return count >= 2 ? sum / count : 0;
}

/// A zero is narrower than the letter O, by how much depends on the font.
void CountRoundShape(CLetterShapeStatistics& shapes, const CContextVariant& word, int index, rational wordProportion) {
    // Whichever count takes it, an O that is counted at all stands on a piece with ink.
    CVX_ASSERT(!word[index].piece->rect.IsEmpty());
    if (word.model->IsNumberLike() && word.LetterCount() >= 2) {
        AddToMean(shapes.numberOProportion, shapes.numberOCount, Proportion(word[index]));
    } else if (word.model->IsOfModelClass(ModelClass::Word)) {
        const rational reference = wordProportion != 0 ? wordProportion : shapes.letterProportion;
        if (reference != 0)
            AddToMean(shapes.relativeOProportion, shapes.relativeOCount, Proportion(word[index]) / reference);
    }
}

void CountLetterShape(CRecognitionState& state, const CContextVariant& word, int index, rational wordProportion) {
    CLetterShapeStatistics& shapes = state.shapes;
    const CContextLetter& letter = word[index];
    if (letter.grapheme == GraphemeOne) {
        const bool isConfirmed =
            letter.piece->flags.Has(LetterPieceFlag::OneConfirmed) && word.HasCandidate(index, LetterDigitOne);
        const Cvx::CShortRect& rect = letter.piece->rect;
        shapes.oneProportion = isConfirmed ? rational(rect.Width(), std::max(rect.Height(), 1)) : 0;
    } else if (StickGraphemes.Has(letter.grapheme)) {
        if (word.CandidateCount(index) == 1 && word.FirstCandidate(index) == LetterDigitOne)
            shapes.oneProportion = 0;
    } else if (letter.grapheme == "C"_grapheme) {
        if (word.HasCandidateInSet(index, SmallC))
            shapes.cAsCCount++;
        else if (word.HasCandidateInSet(index, SmallE))
            shapes.cAsECount++;
    } else if (letter.grapheme == "e"_grapheme) {
        shapes.eAsECount += word.HasCandidateInSet(index, SmallE);
    } else if (letter.grapheme == GraphemeO && !letter.Reading().IsShifted() &&
               !word.flags.Has(VariantFlag::DigitAlternative) && !state.position.lineType.Has(LineType::Italic)) {
        CountRoundShape(shapes, word, index, wordProportion);
    }
}

}  // namespace

void UpdateLeftContext(CRecognitionState& state, const CContextVariant& word) {
    UpdateLeftContextTranslations(state.LeftContextTable(word.model->Pass()), word);
    const rational proportion = MeanProportion(word);
    if (proportion != 0 && word.model->IsOfModelClass(ModelClass::Word))
        AddToMean(state.shapes.letterProportion, state.shapes.letterProportionWords, proportion);
    for (int i = 0; i < word.LetterCount(); i++)
        CountLetterShape(state, word, i, proportion);
}

}  // namespace Draveth
