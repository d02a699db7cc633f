/*
 * Adds up what each read fragment and word shows of the print and the language, without judging
 * any of it. CountWord sorts a word into the dictionary and trigram counts and then passes it to
 * CountLetters for its pieces. Each sum has a count that it is to be compared with, so both must
 * change under the same condition.
 */
#include "engine/tips/ReadingStatistics.h"

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextVariant.h"
#include "context/models/Model.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/translation/GridMap.h"

namespace Draveth {
namespace {

/// A gap through one of these is no sign of pale print.
constexpr CGridSet SeveralPieceGraphemes =
    "\" \"1 % TM нм Ы ii: i:i: i: prm c/o IJ ij << >> 1of2 1of4 3of4 1of8 3of8 5of8 7of8 l.l"_graphemes;

constexpr int MinDictionaryWordLength = 3;
constexpr int MinTestedWordLength = 4;

// The last gap passed is the piece's own end if no ink is cut there, so it is not an inner one.
// From gap 2 to gap 5 makes 3, or 2 when the piece ends in white.
int CountInnerGaps(const CImageRecognizer& piece) {
    const int passed = piece.To().GapIndex() - piece.From().GapIndex();
    const bool endsInGap = !piece.To().Cut().CrossesInk();
    return endsInGap ? std::max(passed - 1, 0) : passed;
}

}  // namespace

void CReadingStatistics::CountFragment(const CLineFragment& fragment) {
    const CLineDescription& line = fragment.Line().Description();
    fragmentCount++;
    strokeRatioSum += (fragment.StrokeWidth() + line.strokeMark) / line.height;
    if (fragment.LineKinds().HasAny(CellPrintTypes)) {
        specialFragments++;
        monospaceFragments += fragment.LineKinds().Has(LineType::Monospace);
    }
}

void CReadingStatistics::CountWord(const CContextVariant& word) {
    wordsSeen++;
    const CModel& model = *word.model;
    if (model.IsOfModelClass(ModelClass::Word)) {
        if (model.HasDictionaries() && word.LetterCount() >= MinDictionaryWordLength) {
            dictionaryWords++;
            confirmedWords += word.IsConfirmed();
        }
        if (model.TrigrammChecker() != nullptr && word.LetterCount() >= MinTestedWordLength &&
            word.flags.Has(VariantFlag::TrigramsChecked)) {
            testedWords++;
            // A word that the walk's first path reads needed no second guess at its letters.
            cleanWords += word.errorCount == 0;
        }
    }
    // Outside the test above, so letters are counted for words of every model class.
    CountLetters(word);
}

void CReadingStatistics::CountLetters(const CContextVariant& word) {
    const CGridMap& translations = word.model->Analizer().GetLetterMap(word.model->Pass());
    for (int i = 0; i < word.LetterCount(); i++) {
        const CContextLetter& letter = word[i];
        // Neighbouring letters can share one piece, which counts once, under its first letter.
        if ((i > 0 && letter.piece == word[i - 1].piece) || letter.piece->rect.IsEmpty())
            continue;
        lettersSeen++;
        changedLetters += letter.variantIndex > 0 ||
                          !translations.HasLetter(letter.grapheme, word.FirstCandidate(i), word.IsSmallCapitals());
        flaggedPieces += letter.piece->flags.HasAny({LetterPieceFlag::InkCutLeft, LetterPieceFlag::InkCutRight});
        // Only a confirmed word makes it likely enough that the piece is the one whole letter it
        // was read as.
        if (word.IsConfirmed() && !SeveralPieceGraphemes.Has(letter.grapheme)) {
            measuredLetters++;
            letterGapSum += CountInnerGaps(*letter.arc);
        }
    }
}

}  // namespace Draveth
