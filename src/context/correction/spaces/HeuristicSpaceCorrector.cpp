#include "context/correction/spaces/HeuristicSpaceCorrector.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "context/analysis/ContextFragment.h"
#include "context/correction/spaces/QuotationMarks.h"
#include "fragment/LineFragment.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {
namespace {

bool IsJoiningSign(const CContextVariant& variant, int index) {
    return !variant.HasLetterOutsideSet(index, SlashDashPlusLetters) || variant.HasCandidate(index, LetterApostrophe);
}

/// A hyphen, a slash or an apostrophe at the edge of a word ties it to its neighbour, unless the piece where the
/// neighbours meet stands below its line's lower limit row.
void GlueAtJoiningSigns(CContextFragment& word) {
    const CContextVariant& variant = word.Best();
    if (variant.LetterCount() < 2)
        return;
    const CWordVertex &start = word.Start(), &end = word.End();
    if (!end.wordFlags.HasAny(VerticalTestFlags) && end.NextVertex() &&
        IsJoiningSign(variant, variant.LetterCount() - 1))
        word.SetGlued(true);
    if (!start.wordFlags.HasAny(VerticalTestFlags) && start.PrevVertex() && IsJoiningSign(variant, 0))
        start.PrevVertex()->ChosenWord().SetGlued(true);
}

bool StartsWithDigit(const CContextVariant& variant) {
    return Tongara::DigitLetters.Has(variant.FirstCandidate(0));
}

bool EndsWithDigit(const CContextVariant& variant) {
    return Tongara::DigitLetters.Has(variant.FirstCandidate(variant.LetterCount() - 1));
}

/// The line's mean word space, in the page columns that the gaps between words are measured in; 0 without one. The
/// white beside a quotation mark is weighed against it: the thin space that old print sets inside the marks is often
/// as wide as the narrowest gaps between the words, and taken for a space by width alone it wrote a mark as a word of
/// its own (`in the " human face`). The line measured its spaces over all its gaps; the mean of the gaps between the
/// words, which stands in where the line gives none, counts the thin spaces beside the marks in. With that mean in its
/// place the quoted pages of the accuracy bench read 0.38% of letters wrong against 0.21%, and the books 1.53% of words
/// against 1.51% (all 184 pages: 2.01% against 1.99%).
int WordSpaceOf(const CContextFragment& word) {
    const CLine& line = word.LastFragment().Line();
    const int average = line.AverageSpace();
    if (average <= 0)
        return 0;
    const Cvx::rational stretch = line.Description().stretch;
    return stretch == 1 ? average : (average / stretch).Round();
}

}  // namespace

void CHeuristicSpaceCorrector::Correct() const {
    if (words.size() < 2)
        return;
    for (CContextFragment* word : words)
        GlueAtJoiningSigns(*word);

    // Binding may turn letters into digits, which changes the verdict on the gaps to either side.
    const CSpaceStatistics spaces = MeasureTypicalGaps();
    for (int i = 0; i < GapCount(); i++)
        DecideGap(i, spaces);
    for (int i = GapCount() - 1; i >= 0; i--)
        DecideGap(i, spaces);
}

CSpaceStatistics CHeuristicSpaceCorrector::MeasureGaps(int minWidth, int maxWidth) const {
    int sum = 0, count = 0;
    double squares = 0;
    for (int i = 0; i < GapCount(); i++) {
        const int width = GapBetween(words[i]->Best(), words[i + 1]->Best());
        if (minWidth <= width && width <= maxWidth) {
            sum += width;
            squares += static_cast<double>(width) * width;
            count++;
        }
    }
    CVX_ASSERT(count > 0);
    const double variance = count < 2 ? 0 : (squares - static_cast<double>(sum) * sum / count) / (count - 1);
    return {Cvx::RoundDiv(sum, count), std::sqrt(std::max(variance, 0.0)), GapCount()};
}

CSpaceStatistics CHeuristicSpaceCorrector::MeasureTypicalGaps() const {
    CSpaceStatistics spaces = MeasureGaps(INT_MIN, INT_MAX);
    if (spaces.spread > 0)
        spaces = MeasureGaps(static_cast<int>(std::floor(spaces.mean - spaces.spread)) - 1,
                             static_cast<int>(std::ceil(spaces.mean + spaces.spread)) + 1);
    spaces.mean = std::max(spaces.mean, 1);
    spaces.plainSpace = MeasurePlainSpace();
    return spaces;
}

/// The median of the gaps between words with no quotation mark at them, against which the white at an elision's
/// apostrophe is weighed. A French line reads many elisions as two words ("j' ai l' air"); their narrow gaps pull the
/// mean of the line's gaps down to where a solid elision no longer looks solid, and it was written apart where the
/// print sets it solid. The median of the plain gaps stays at the line's spaces. Against the mean, no page of the books
/// and no case of the accuracy bench reads otherwise, but the French page of the command line's tests, set in
/// Garamond, writes three of its nine elisions apart (`s 'arrêta`, `l' aube`, `n 'osa`).
int CHeuristicSpaceCorrector::MeasurePlainSpace() const {
    std::vector<int> widths;
    for (int i = 0; i < GapCount(); i++) {
        const CContextVariant &left = words[i]->Best(), &right = words[i + 1]->Best();
        if (!IsQuotationMark(left.FirstCandidate(left.LetterCount() - 1)) && !IsQuotationMark(right.FirstCandidate(0)))
            widths.push_back(GapBetween(left, right));
    }
    if (widths.empty())
        return 0;
    const auto middle = widths.begin() + std::ssize(widths) / 2;
    std::nth_element(widths.begin(), middle, widths.end());
    return *middle;
}

/// Besides the two words, the left one's letter height, the digits on either side and the statistics of the gaps, the
/// binder is given the line's word space and the words beyond the pair. A quotation mark is told opening from closing
/// by what stands on both its sides and by the white there: by its form alone a straight mark could only close, and
/// an opening mark was bound to the word before it (`said" Corset`). With the pair, the digits and the statistics
/// alone, the quoted pages of the accuracy bench read 0.63% of letters wrong against 0.21%, and the books 1.55% of
/// words against 1.51% (all 184 pages: 2.05% against 1.99%; 14 pages change).
void CHeuristicSpaceCorrector::DecideGap(int index, const CSpaceStatistics& spaces) const {
    CContextFragment& left = *words[index];
    const CWordPair pair{.left = left.Best(),
                         .right = words[index + 1]->Best(),
                         .letterHeight = left.mainHeight,
                         .followsDigit = index > 0 && EndsWithDigit(words[index - 1]->Best()),
                         .precedesDigit = index + 1 < GapCount() && StartsWithDigit(words[index + 2]->Best()),
                         .wordSpace = WordSpaceOf(left),
                         .before = index > 0 ? &words[index - 1]->Best() : nullptr,
                         .after = index + 1 < GapCount() ? &words[index + 2]->Best() : nullptr};
    if (const Binding binding = CFragmentBinder(pair, spaces).Decide(); binding != Binding::Undecided)
        left.SetGlued(binding == Binding::Join);
}

}  // namespace Draveth
