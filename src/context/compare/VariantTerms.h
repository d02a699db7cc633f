#pragma once

#include "classify/patterns/RecVariant.h"
#include "context/analysis/ContextVariant.h"
#include "context/analysis/LeftContext.h"
#include "context/models/Model.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/StandardGraphemeSets.h"
#include "platform/corvix/Rational.h"

// The short questions about letters and variants in which the comparator's rules are written.
namespace Draveth {

inline bool PieceHas(const CContextLetter& letter, LetterPieceFlag flag) {
    return letter.piece->flags.Has(flag);
}

// The geometry and the cut rules measure only pieces that have an image: one that just joins two fragments has no
// shape to judge. The piece's summary sets its bit when there is no image, and clears the rectangle and the ink-cut
// marks with it, so a rule that measures a piece asks for the bit to be clear.
inline bool HasImage(const CContextLetter& letter) {
    return !PieceHas(letter, LetterPieceFlag::NoImage);
}

inline bool IsCutThroughInk(const CContextLetter& letter) {
    return letter.piece->flags.HasAny({LetterPieceFlag::InkCutLeft, LetterPieceFlag::InkCutRight});
}

inline bool IsShifted(const CContextLetter& letter) {
    return letter.position != ScriptPosition::Normal;
}

inline const Cvx::CShortRect& RectOf(const CContextLetter& letter) {
    return letter.piece->rect;
}

/// The piece's own best reading, whichever the variant took.
inline Grapheme BestGrapheme(const CContextLetter& letter) {
    return letter.piece->bestGrapheme;
}

inline bool HasTwoStems(Grapheme grapheme) {
    return grapheme == GraphemeDoubleStick || TwoStemGraphemes.Has(grapheme);
}

/// Width over height.
inline Cvx::rational ProportionOf(const CContextLetter& letter) {
    CVX_ASSERT(!RectOf(letter).IsEmpty());
    return {RectOf(letter).Width(), RectOf(letter).Height()};
}

inline bool IsModel(const CContextVariant& variant, ModelClass modelClass) {
    return variant.model->IsOfModelClass(modelClass);
}

/// The language of the model's item; 0 without one.
inline LanguageId ItemLanguage(const CContextVariant& variant) {
    return variant.model->Item() ? variant.model->Language() : LanguageId{0};
}

inline bool IsOnly(const CContextVariant& variant, int index, Letter letter) {
    return variant.GetLetters(index).find_first_not_of(letter) == LetterView::npos;
}

inline bool IsOnlyOf(const CContextVariant& variant, int index, const CLetterSet& set) {
    return !variant.HasLetterOutsideSet(index, set);
}

inline bool IsDigit(const CContextVariant& variant, int index) {
    return IsOnlyOf(variant, index, Tongara::DigitLetters);
}

/// True when the next letter comes from the same piece.
inline bool StartsLigature(const CContextVariant& variant, int index) {
    return index + 1 < variant.LetterCount() && variant[index + 1].piece == variant[index].piece;
}

inline bool IsSet(const CLeftContext& context) {
    return context.flags.Has(LeftContextFlag::IsSet);
}

/// The sum of `score(index)` over the first letters of the pieces, from letter `first` through letter `last`.
template <class Score>
int SumOverSteps(const CContextVariant& variant, int first, int last, Score score) {
    int sum = 0;
    for (int i = first; i <= last; i++)
        if (i == first || variant[i].piece != variant[i - 1].piece)
            sum += score(i);
    return sum;
}

template <class Score>
int SumOverSteps(const CContextVariant& variant, Score score) {
    return SumOverSteps(variant, 0, variant.LetterCount() - 1, score);
}

}  // namespace Draveth
