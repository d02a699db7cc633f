#include "context/models/ParWordModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

/// The position test of a piece's two cuts: each parts it from its neighbour through white, or where the neighbour
/// touches it in one short stretch. A cut that runs through the ink over its height carves the piece out of a letter.
bool IsCutApart(const CLetterPiece& piece) {
    const auto isApart = [](CutLocation cut) {
        return cut != CutLocation::FullHeight && cut != CutLocation::TopAndBottom && cut != CutLocation::Scattered &&
               cut != CutLocation::Irregular;
    };
    return isApart(piece.leftCut) && isApart(piece.rightCut);
}

/// The two line-coordinate tests of a piece: it rises above the base line, and it reaches below it, as a parenthesis
/// of the line does.
bool RisesAboveBaseline(const CLetterPiece& piece) {
    return piece.height >= 1;
}
bool ReachesBelowBaseline(const CLetterPiece& piece) {
    return piece.depth >= 1;
}

bool IsCutApartParenthesis(const CContextVariant& variant, int index, Letter parenthesis) {
    return variant.HasCandidate(index, parenthesis) && IsCutApart(*variant[index].piece);
}

/// The first such parenthesis of the body when it has letters on both sides and no second one follows in the body;
/// otherwise -1.
int FindOneInnerParenthesis(const CContextVariant& variant, Letter parenthesis) {
    const int index = variant.FindCandidate(variant.bodyStart, variant.bodyEnd, parenthesis);
    const bool isInner = index > variant.bodyStart && index < variant.bodyEnd - 1 &&
                         variant.FindCandidate(index + 1, variant.bodyEnd, parenthesis) < 0;
    return isInner ? index : -1;
}

bool HasPrefixInParentheses(const CContextVariant& variant) {
    if (variant.bodyStart == 0 || !variant.HasCandidate(variant.bodyStart - 1, LetterLeftParenthesis))
        return false;
    const int closing = FindOneInnerParenthesis(variant, LetterRightParenthesis);
    return closing >= 0 && IsCutApart(*variant[closing].piece) && RisesAboveBaseline(*variant[closing].piece);
}

bool HasEndingInParentheses(const CContextVariant& variant) {
    if (variant.bodyEnd >= variant.LetterCount() || !variant.HasCandidate(variant.bodyEnd, LetterRightParenthesis))
        return false;
    const int opening = FindOneInnerParenthesis(variant, LetterLeftParenthesis);
    return opening >= 0 && RisesAboveBaseline(*variant[opening].piece) && ReachesBelowBaseline(*variant[opening].piece);
}

}  // namespace

CParWordModel::CParWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CWordModel(analizer, item, nullptr) {
    CVX_ASSERT(pass == 0);
    RegisterModelClass(ModelClass::ParWord);
}

bool CParWordModel::PrepareLetterSets() {
    setsLanguage = hasLanguageBonus = true;
    letterSets(WordPart::Body) = item->GetLetterSet(LetterSetKind::Alphabet) | CLetterSet{LetterUnknown};
    separatorLetters = {LetterLeftParenthesis, LetterRightParenthesis};
    FillBaseLetterSets();
    neutralLetters |= item->GetLetterSet(LetterSetKind::Neutral);
    return CModel::PrepareLetterSets();
}

bool CParWordModel::CanMatch(const CContextVariant& variant) const {
    if (!CModel::CanMatch(variant))
        return false;
    const int count = variant.LetterCount();
    // The first opening parenthesis that is cut apart; failing that, the last one that is not.
    int opening = -1;
    for (int i = 1; i <= count - 3; i++) {
        if (!variant.HasCandidate(i, LetterLeftParenthesis))
            continue;
        opening = i;
        if (IsCutApartParenthesis(variant, i, LetterLeftParenthesis))
            break;
    }
    if (opening >= 0 && variant.FindCandidate(opening + 2, count, LetterRightParenthesis) >= 0)
        return true;
    for (int i = count - 2; i >= 2; i--)
        if (IsCutApartParenthesis(variant, i, LetterRightParenthesis))
            return variant.FindCandidate(0, i - 1, LetterLeftParenthesis) >= 0;
    return false;
}

void CParWordModel::MatchWord(CVariantList& list) {
    CWordModel::MatchWord(list);
    list.DeleteIf([](const CContextVariant& variant) {
        return !HasPrefixInParentheses(variant) && !HasEndingInParentheses(variant);
    });
}

}  // namespace Draveth
