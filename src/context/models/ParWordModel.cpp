#include "context/models/ParWordModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

/// True when the letter may be that parenthesis and its piece reaches up into the line.
bool IsParenthesisOnLine(const CContextVariant& variant, int index, Letter parenthesis) {
    return variant.HasCandidate(index, parenthesis) && variant[index].piece->height > 0;
}

/// True when the body has exactly one such parenthesis, with letters on both sides.
bool HasOneInnerParenthesis(const CContextVariant& variant, Letter parenthesis) {
    const int index = variant.FindCandidate(variant.bodyStart, variant.bodyEnd, parenthesis);
    return index > variant.bodyStart && index < variant.bodyEnd - 1 &&
           IsParenthesisOnLine(variant, index, parenthesis) &&
           variant.FindCandidate(index + 1, variant.bodyEnd, parenthesis) < 0;
}

bool HasPrefixInParentheses(const CContextVariant& variant) {
    return variant.bodyStart > 0 && variant.HasCandidate(variant.bodyStart - 1, LetterLeftParenthesis) &&
           HasOneInnerParenthesis(variant, LetterRightParenthesis);
}

bool HasEndingInParentheses(const CContextVariant& variant) {
    return variant.bodyEnd < variant.LetterCount() && variant.HasCandidate(variant.bodyEnd, LetterRightParenthesis) &&
           HasOneInnerParenthesis(variant, LetterLeftParenthesis);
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
    // The first opening parenthesis on the line; failing that, the last one that is off it.
    int opening = -1;
    for (int i = 1; i <= count - 3; i++) {
        if (!variant.HasCandidate(i, LetterLeftParenthesis))
            continue;
        opening = i;
        if (IsParenthesisOnLine(variant, i, LetterLeftParenthesis))
            break;
    }
    if (opening >= 0 && variant.FindCandidate(opening + 2, count, LetterRightParenthesis) >= 0)
        return true;
    for (int i = count - 2; i >= 2; i--)
        if (IsParenthesisOnLine(variant, i, LetterRightParenthesis))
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
