/*
 * Splits a word at one separator into two parts with different letter sets, and tries both orders.
 * A derived model fills partLetters and separatorLetters and then calls the base
 * PrepareLetterSets, which adds the letters that both parts share. MatchWord replaces each reading
 * with copies narrowed to the splits that fit, and derived models can veto or extend a split
 * through SplitAt.
 */
#include "context/models/mixed/MixedWordModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

// Counts separators tried in one reading, whether or not they give a split. With two orders each,
// the base SplitAt adds at most 8 copies.
constexpr int MaxJointsTried = 4;

}  // namespace

CMixedWordModel::CMixedWordModel(CContextAnalizer& analizer, const ITextLanguageItem* item, int pass)
    : CModel(analizer, item, pass) {
    RegisterModelClass(ModelClass::MixedWord);
}

bool CMixedWordModel::PrepareLetterSets() {
    letterSets(WordPart::Body) |= partLetters[0] | partLetters[1] | CLetterSet{LetterUnknown};
    requiresSeparator = true;
    FillBaseLetterSets();
    if (!CModel::PrepareLetterSets())
        return false;
    // Body letters that neither part claims, and the separators themselves, may stand in both
    // parts. So in "A-B-12" the split at the second hyphen works, with the first hyphen inside the
    // head.
    const CLetterSet shared = (letterSets(WordPart::Body) - partLetters[0] - partLetters[1]) | separatorLetters;
    for (CLetterSet& letters : partLetters)
        letters |= shared;
    return true;
}

void CMixedWordModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    list.ForEach([&](CContextVariant& variant) {
        for (int i = variant.bodyStart, tried = 0; i < variant.bodyEnd && tried < MaxJointsTried; i++) {
            if (variant.HasCandidateInSet(i, separatorLetters)) {
                SplitAt(variant, i, 0);
                SplitAt(variant, i, 1);
                tried++;
            }
        }
        // The unsplit reading goes in any case, so a word without a fitting split keeps no reading
        // from this model.
        delete &variant;
    });
}

bool CMixedWordModel::CanSplitAt(const CContextVariant& variant, int joint, int head) const {
    return variant.EachLetterHasCandidateIn(variant.bodyStart, joint, partLetters[head]) &&
           variant.EachLetterHasCandidateIn(joint + 1, variant.bodyEnd, partLetters[1 - head]);
}

// Call it only after CanSplitAt has accepted the split. AssignLanguages runs while the joint and
// the tail still hold all their candidates, because SplitAt narrows those afterwards.
CContextVariant& CMixedWordModel::InsertSplitCopy(CContextVariant& variant, int joint, int head) const {
    auto* copy = new CContextVariant(variant);
    variant.List()->InsertAfter(copy, &variant);
    copy->NarrowRange(copy->bodyStart, joint, partLetters[head]);
    AssignLanguages(*copy, joint, head);
    return *copy;
}

void CMixedWordModel::SplitAt(CContextVariant& variant, int joint, int head) const {
    if (!CanSplitAt(variant, joint, head))
        return;
    CContextVariant& copy = InsertSplitCopy(variant, joint, head);
    copy.NarrowRange(joint, joint + 1, separatorLetters);
    copy.NarrowRange(joint + 1, copy.bodyEnd, partLetters[1 - head]);
}

CLangDigitWordModel::CLangDigitWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CMixedWordModel(analizer, &item, 0) {
    RegisterModelClass(ModelClass::LangDigitWord);
    CVX_ASSERT(PassOf(item) == 0);
}

bool CLangDigitWordModel::PrepareLetterSets() {
    partLetters[LetterPart] = item->GetLetterSet(LetterSetKind::Alphabet) | CLetterSet{LetterCarry};
    partLetters[DigitPart] = Tongara::DigitLetters | CLetterSet{LetterPeriod, LetterComma, LetterPercent};
    separatorLetters |= SlashDashPlusLetters | CLetterSet{LetterApostrophe, LetterPeriod};
    setsLanguage = hasLanguageBonus = true;
    AddBaseLanguages({&item, 1}, true);
    return CMixedWordModel::PrepareLetterSets();
}

bool CLangDigitWordModel::CanMatch(const CContextVariant& variant) const {
    // A place that could be either a letter or a digit, such as O or 0, doesn't count, so a word
    // made only of such places is left alone.
    const auto isSureLetter = [&](int i) {
        return variant.HasCandidateInSet(i, Tongara::LinguisticLetters) &&
               !variant.HasCandidateInSet(i, Tongara::DigitLetters);
    };
    return CModel::CanMatch(variant) && AnyIndex(0, variant.LetterCount(), isSureLetter);
}

void CLangDigitWordModel::SplitAt(CContextVariant& variant, int joint, int head) const {
    // Only Latvian writes a word right after the full stop of an ordinal.
    if (head != DigitPart || !variant.HasCandidate(joint, LetterPeriod) || language == "Latvian"_language)
        CMixedWordModel::SplitAt(variant, joint, head);
}

}  // namespace Draveth
