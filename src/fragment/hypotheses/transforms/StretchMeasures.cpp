#include "fragment/hypotheses/transforms/StretchMeasures.h"

#include "context/analysis/ContextAnalizer.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/translation/GridMap.h"

#include <optional>

namespace Draveth {
namespace {

using Cvx::rational;

constexpr CGridSet WideDigits = "2 3 4 5 6 7 8 9"_graphemes;
constexpr CGridSet Symbols =
    "UNKNOWN NewLine _ -- - + = +- != ~= == <= >= > < >> << . , : ; ;rev ,rev ar_: / \\ ' ` ~ * \" \"1 ^ # @ ! ar_! !1 "
    "? ?1 ?rev ar_? % %rev -% & &1 (c) (R) TM Euro $ $1 Pnd ( ) { } [ ]"_graphemes;
constexpr rational DigitAspect{7, 10};
/// The distance between the centres of two letters, relative to their width.
constexpr rational UsualPitch{13, 10};

bool IsMeasurable(const CContextLetter& letter, const CGridMap& letterMap) {
    return IsValidGrapheme(letter.grapheme) && !Symbols.Has(letter.grapheme) && !FigureGraphemes.Has(letter.grapheme) &&
           letterMap.Strings(letter.grapheme).Length() <= 1 && !letter.Reading().IsShifted();
}

}  // namespace

CStretchMeasures MeasureStretch(const CNormalHypothesis& reading, LanguageId language) {
    const CContextAnalizer& analizer = CContextAnalizer::Current();
    const CGridMap& letterMap = analizer.GetLetterMapAll(reading.Pass());
    const rational letterAspect = WidthRatiosOf(language, Tongara::GetLanguageAlphabet(language)).expected;

    rational ratioSum, usualWidthSum;
    int letters = 0, pitches = 0, pitchSum = 0;
    std::optional<int> lastCentre;
    // The chosen path, walked afresh: each of its vertices keeps the one arc to the next, and each word was read.
    CVX_ASSERT(reading.First() != nullptr && reading.Last()->IsEnd());
    for (const CWordVertex& vertex : CVertexRange<CWordVertex>(reading.First(), reading.Last())) {
        const CContextFragment& word = vertex.ChosenWord();
        CVX_ASSERT(word.HasVariants());
        for (const CContextLetter& letter : word.Best().Letters()) {
            if (!IsMeasurable(letter, letterMap)) {
                lastCentre.reset();
                continue;
            }
            const Cvx::CShortRect& rect = letter.piece->rect;
            const rational usualWidth = rect.Height() * (WideDigits.Has(letter.grapheme) ? DigitAspect : letterAspect);
            ratioSum += rect.Width() / usualWidth;
            usualWidthSum += usualWidth;
            letters++;

            // Twice the centre, so that a half column is not lost.
            const int centre = rect.left + rect.right;
            if (lastCentre && centre >= *lastCentre) {
                pitchSum += centre - *lastCentre;
                pitches++;
            }
            lastCentre = centre;
        }
    }
    // The usual pitch is the mean of each letter's height times its own aspect, as digits and letters have their own.
    return {.narrow = letters > 2 ? ratioSum / letters : 0,
            .wide = pitches > 0 ? rational(pitchSum, 2 * pitches) / (UsualPitch * usualWidthSum / letters) : 0};
}

}  // namespace Draveth
