/*
 * Reads a word as letters of one language, a middle part such as digits, and letters of another
 * language, with a separator on each side of the middle. PrepareLetterSets has to run first,
 * because matching rests on the part, middle and separator sets that it fills. For each reading
 * from the base matcher, CollectSeparators lists the possible joints, FindParts picks two of them
 * for a given order of the languages, and AssignParts narrows the letters and sets their
 * languages. A reading that fits neither order is deleted.
 */
#include "context/models/mixed/MixedWithDigitsModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {

// The base model gets an item only when both references are the same object, as CInnerDigitsModel
// passes them; PrepareLetterSets later branches on that. Both items must belong to the same pass.
CMixedWithDigitsModel::CMixedWithDigitsModel(CContextAnalizer& analizer, const ITextLanguageItem& first,
                                             const ITextLanguageItem& second)
    : CModel(analizer, &first == &second ? &first : nullptr, PassOf(first)), items{&first, &second} {
    RegisterModelClass(ModelClass::MixedWithDigits);
    CVX_ASSERT(PassOf(second) == pass);
}

CInnerDigitsModel::CInnerDigitsModel(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CMixedWithDigitsModel(analizer, item, item) {
    RegisterModelClass(ModelClass::InnerDigits);
    CVX_ASSERT(pass == 0);
}

bool CMixedWithDigitsModel::CanMatch(const CContextVariant& variant) const {
    // The shortest word that can be split looks like "A-1-B": three parts of one letter and two
    // separators.
    return variant.LetterCount() >= 5 && CModel::CanMatch(variant);
}

int CMixedWithDigitsModel::AllowedErrors(int length) const {
    // Indexed by length, and lengths from 9 up share the last entry: 5 gives 6, and 12 gives 17.
    static constexpr int ByLength[] = {0, 0, 0, 0, 0, 6, 9, 12, 15, 17};
    return ByLength[std::min(length, 9)];
}

bool CMixedWithDigitsModel::IsBaseLanguage() const {
    CVX_ASSERT(IsActive(*items[0]) && IsActive(*items[1]));
    return true;
}

bool CMixedWithDigitsModel::PrepareLetterSets() {
    if (!analizer.QueryLanguageSetMode())
        return false;
    for (int part : {0, 1})
        partLetters[part] = items[part]->GetLetterSet(LetterSetKind::Alphabet) | CLetterSet{LetterCarry};
    AddBaseLanguages(items, true);
    middleLetters = Tongara::DigitLetters;
    separatorLetters |= SlashDashPlusLetters | CLetterSet{LetterApostrophe};
    requiresSeparator = true;
    letterSets(WordPart::Body) |= partLetters[0] | partLetters[1] | middleLetters | CLetterSet{LetterUnknown};
    FillBaseLetterSets();

    if (item) {
        CVX_ASSERT(item == items[0]);
        setsLanguage = true;
    } else {
        // With two different items the model takes the second one's language if the first is
        // Latin, and otherwise the first one's. English with Russian gives Russian in either
        // order.
        language = items[analizer.GetLanguageAlphabetClass(*items[0]) == GraphicsType::Latin ? 1 : 0]->GetLanguageId();
    }
    if (!CModel::PrepareLetterSets())
        return false;
    // Must follow the base call, since it divides up the body set as that call leaves it.
    ShareRemainingLetters();
    return true;
}

/// What neither language claims belongs to the middle, but an unknown letter is never taken for a digit.
void CMixedWithDigitsModel::ShareRemainingLetters() {
    const CLetterSet unclaimed = letterSets(WordPart::Body) - partLetters[0] - partLetters[1];
    middleLetters |= unclaimed;
    // Once removed here, the unknown letter is left over in `unclaimed - middleLetters`, so the
    // loop below gives it to both language parts.
    middleLetters.Remove(LetterUnknown);
    for (CLetterSet& letters : partLetters)
        letters |= (unclaimed - middleLetters) | separatorLetters;
}

void CMixedWithDigitsModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    list.DeleteIf([&](CContextVariant& variant) {
        // The second order is tried only if the first fails. That is possible on the same variant
        // because AssignParts changes nothing until FindParts has succeeded.
        const CPositions separators = CollectSeparators(variant);
        return separators.size() < 2 || !(AssignParts(variant, separators, 0) || AssignParts(variant, separators, 1));
    });
}

/// Empty when a separator stands at an end of the body or right after another.
CMixedWithDigitsModel::CPositions CMixedWithDigitsModel::CollectSeparators(const CContextVariant& variant) const {
    CPositions separators;
    for (int i = variant.bodyStart, segmentStart = i; i < variant.bodyEnd; i++) {
        if (!variant.HasCandidateInSet(i, separatorLetters))
            continue;
        if (i == segmentStart || i == variant.bodyEnd - 1)
            return {};
        separators.push_back(i);
        segmentStart = i + 1;
    }
    return separators;
}

/// `head` is the index of the language that the word starts in.
std::optional<CMixedWithDigitsModel::CJoints> CMixedWithDigitsModel::FindParts(const CContextVariant& variant,
                                                                               const CPositions& separators,
                                                                               int head) const {
    const int count = separators.size();
    // Segment k ends at separator k; the last one ends with the body.
    const auto segmentFits = [&](int k, const CLetterSet& letters) {
        return variant.EachLetterHasCandidateIn(k == 0 ? variant.bodyStart : separators[k - 1] + 1,
                                                k == count ? variant.bodyEnd : separators[k], letters);
    };
    // The head may reach up to separator latestHeadEnd, and the tail may begin after separator
    // earliestTailStart. The loop limits keep one separator free for the other side. In "AB-12-CD"
    // the separators are at 2 and 5, and the indexes end as 0 and 1.
    int latestHeadEnd = -1, earliestTailStart = count;
    while (latestHeadEnd < count - 2 && segmentFits(latestHeadEnd + 1, partLetters[head]))
        latestHeadEnd++;
    while (earliestTailStart > 1 && segmentFits(earliestTailStart, partLetters[1 - head]))
        earliestTailStart--;
    if (latestHeadEnd < 0 || earliestTailStart == count)
        return std::nullopt;

    // Head and tail are as long as they can be here, so this middle is the shortest one. If it
    // doesn't fit, a longer one that contains it can't fit either.
    if (earliestTailStart > latestHeadEnd) {
        const CJoints joints{separators[latestHeadEnd], separators[earliestTailStart]};
        if (variant.EachLetterHasCandidateIn(joints.first + 1, joints.second, middleLetters))
            return joints;
        return std::nullopt;
    }
    // Head and tail can meet or overlap, so one segment between neighbouring separators is enough
    // for the middle, and the leftmost that fits wins. With both indexes at 1, segments 1 and 2
    // are tried.
    for (int k = earliestTailStart - 1; k <= latestHeadEnd; k++)
        if (segmentFits(k + 1, middleLetters))
            return CJoints{separators[k], separators[k + 1]};
    return std::nullopt;
}

bool CMixedWithDigitsModel::AssignParts(CContextVariant& variant, const CPositions& separators, int head) const {
    const std::optional<CJoints> joints = FindParts(variant, separators, head);
    if (!joints)
        return false;
    const auto [first, second] = *joints;
    variant.NarrowRange(variant.bodyStart, first, partLetters[head]);
    variant.NarrowRange(first, first + 1, separatorLetters);
    variant.NarrowRange(first + 1, second, middleLetters);
    variant.NarrowRange(second, second + 1, separatorLetters);
    variant.NarrowRange(second + 1, variant.bodyEnd, partLetters[1 - head]);
    // Covers the whole word, not just the body. The middle and the first separator take the head's
    // language, the second separator the tail's: in "AB-12-CD" letters 0 to 4 and 5 to 7.
    for (int i = 0; i < variant.LetterCount(); i++)
        variant[i].language = items[i < second ? head : 1 - head]->GetLanguageId();
    return true;
}

}  // namespace Draveth
