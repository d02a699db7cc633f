#include "context/models/mixed/DualLangWordModel.h"

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

constexpr std::string_view RussianEndings[] = {
    "_а",       "_е",       "_и",       "_м",       "_у",       "_ы",       "_ю",       "_я",       "_а _м",
    "_а _х",    "_а _я",    "_е _в",    "_е _й",    "_е _м",    "_е _ю",    "_и _е",    "_и _й",    "_и _м",
    "_и _х",    "_о _в",    "_о _е",    "_о _й",    "_о _м",    "_о _ю",    "_ы _е",    "_ы _й",    "_ы _м",
    "_ы _х",    "_я _м",    "_я _х",    "_а _м _и", "_е _г _о", "_н _а _я", "_н _е _е", "_н _е _й", "_н _о _е",
    "_н _о _й", "_н _о _м", "_н _о _ю", "_н _у _ю", "_н _ы _е", "_н _ы _й", "_н _ы _м", "_н _ы _х"};

std::vector<CLetterString> BuildRussianEndings() {
    std::vector<CLetterString> endings;
    for (std::string_view names : RussianEndings) {
        const CLetterString ending(names);
        endings.push_back(ending);
        endings.push_back(ending.LinguisticUpperCase(LanguageRussian));
    }
    std::ranges::sort(endings, [](const CLetterString& a, const CLetterString& b) { return a.Compare(b) < 0; });
    // An ending that reads the same in both cases would otherwise give each split twice.
    const auto repeats =
        std::ranges::unique(endings, [](const CLetterString& a, const CLetterString& b) { return a.Compare(b) == 0; });
    endings.erase(repeats.begin(), repeats.end());
    return endings;
}

}  // namespace

CDualLangWordModel::CDualLangWordModel(CContextAnalizer& analizer, const ITextLanguageItem& first,
                                       const ITextLanguageItem& second)
    : CMixedWordModel(analizer, nullptr, PassOf(first)), items{&first, &second} {
    RegisterModelClass(ModelClass::DualLangWord);
    CVX_ASSERT(PassOf(second) == pass);
}

bool CDualLangWordModel::PrepareLetterSets() {
    letterSets(WordPart::Body).Add(LetterCarry);
    separatorLetters |= SlashDashPlusLetters;
    for (int part : {0, 1}) {
        const ITextLanguageItem& partItem = *items[part];
        partLetters[part] = partItem.GetLetterSet(LetterSetKind::Alphabet);
        neutralLetters |= partItem.GetLetterSet(LetterSetKind::Neutral);
        if (IsActive(partItem) && partItem.GetLanguageId() == LanguageRussian) {
            endings[part] = BuildRussianEndings();
            // The apostrophe before a Russian ending must be a separator, or no split would ever be tried there: a
            // split is tried only at a letter that may be a separator, and of the graphemes of the translation table
            // the two that read "'" (the apostrophe and the double quote) read none of "/ - -- +". Without it
            // "Windows'ом" would never be split, nor any Latin word with a Russian ending.
            separatorLetters.Add(LetterApostrophe);
        }
    }
    // The Latin part is the borrowed one.
    const auto isLatin = [&](int part) {
        return analizer.GetLanguageAlphabetClass(*items[part]) == GraphicsType::Latin;
    };
    language = items[!isLatin(0) && isLatin(1) ? 0 : 1]->GetLanguageId();
    AddBaseLanguages(items, false);
    return CMixedWordModel::PrepareLetterSets();
}

void CDualLangWordModel::MarkApostropheVariants() {
    MarkDotVariants(variants);
    CModel::MarkApostropheVariants();
}

void CDualLangWordModel::SplitAt(CContextVariant& variant, int joint, int head) const {
    if (!variant.HasCandidate(joint, LetterApostrophe))
        return CMixedWordModel::SplitAt(variant, joint, head);
    if (!CanSplitAt(variant, joint, head))
        return;
    for (const CLetterString& ending : endings[1 - head]) {
        if (joint + 1 + ending.Length() == variant.bodyEnd && variant.CanRead(joint + 1, ending)) {
            CContextVariant& copy = InsertSplitCopy(variant, joint, head);
            copy.SetLetterChar(joint, LetterApostrophe);
            copy.SetLettersText(joint + 1, ending);
        }
    }
}

void CDualLangWordModel::AssignLanguages(CContextVariant& variant, int joint, int head) const {
    for (int i = 0; i < variant.LetterCount(); i++)
        variant[i].language = items[i < joint ? head : 1 - head]->GetLanguageId();
}

}  // namespace Draveth
