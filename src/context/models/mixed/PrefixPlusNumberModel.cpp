/*
 * Reads a word as a currency prefix followed directly by an amount. PrepareLetterSets loads the
 * prefixes of the language and returns false where there are none; CanMatch uses the letters it
 * gathers, so it has to run first. CanMatch is a coarse test on single letters, while TryPrefix,
 * called from MatchWord, checks a whole prefix and leaves a narrowed copy for each one that fits.
 */
#include "context/models/mixed/PrefixPlusNumberModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/mixed/LanguageTable.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

using Tongara::DigitLetters;

constexpr auto CommonPrefixes = std::to_array<std::string_view>({"U S $", "C $", "A U $", "N Z $", "F F r", "D M"});
constexpr auto CzechPrefixes = Extend(CommonPrefixes, "K cv");
constexpr auto DutchPrefixes = Extend(CommonPrefixes, "d f l .", "f", "f1");
constexpr auto PortuguesePrefixes = Extend(CommonPrefixes, "R $");
constexpr auto LithuanianPrefixes = Extend(CommonPrefixes, "p r .", "g .");
constexpr std::string_view GreekPrefixes[] = {"Sigma Delta", "Sigma . Delta ."};

// The languages of the first row have no prefixes, so PrepareLetterSets refuses them.
constexpr CLanguageTableRow<std::string_view> NumberPrefixGroups[] = {
    {"@Russian Ukrainian @Armenian Bulgarian @Tatar @Bashkir"_languages, {}},
    {"Czech"_languages, CzechPrefixes},
    {"@Dutch"_languages, DutchPrefixes},
    {"@English @German @French @Spanish @Italian Danish @Swedish Finnish @Norwegian Slovak Polish Hungarian Latvian "
     "Estonian Turkish Croatian SerbianLatin @Catalan @Romanian"_languages,
     CommonPrefixes},
    {"Greek"_languages, GreekPrefixes},
    {"@Portuguese"_languages, PortuguesePrefixes},
    {"@Lithuanian"_languages, LithuanianPrefixes},
};

/// Puts the reading with this prefix, if there is one, in front of the variant.
void TryPrefix(CContextVariant& variant, const CLetterString& prefix) {
    // For "DM1,50" the prefix takes 2 letters and the rest is "1,50". The last test asks for a
    // digit because punctuation alone would pass the one before it, as in "DM.,".
    const int start = variant.bodyStart + prefix.Length(), end = variant.bodyEnd;
    if (start >= end || !variant.CanRead(variant.bodyStart, prefix) ||
        !variant.EachLetterHasCandidateIn(start, end, DigitsPeriodCommaColonLetters) ||
        !variant.HasLetterInSet(start, end, DigitLetters))
        return;
    // The variant itself keeps its candidates, because the next prefix is tried on it as well.
    CContextVariant& copy = InsertCopyBefore(variant);
    copy.SetLettersText(copy.bodyStart, prefix);
    copy.NarrowRange(start, end, DigitsPeriodCommaColonLetters);
}

}  // namespace

CPrefixPlusNumberModel::CPrefixPlusNumberModel(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CModel(analizer, &item, 0) {
    RegisterModelClass(ModelClass::PrefixPlusNumber);
}

bool CPrefixPlusNumberModel::PrepareLetterSets() {
    prefixes = ParseLetterStrings(FindLanguageEntries(NumberPrefixGroups, language));
    if (!analizer.QueryLanguageSetMode() || prefixes.empty())
        return false;
    // These letters are kept apart from the digits because CanMatch needs the two sets separately;
    // the body set below gets both.
    for (const CLetterString& prefix : prefixes)
        AddLetters(prefixLetters, prefix);

    FillBaseLetterSets();
    letterSets(WordPart::Body) |= DigitLetters | prefixLetters;
    separatorLetters |= PeriodCommaColonLetters;
    setsLanguage = hasLanguageBonus = allowsEdgeSeparators = true;
    return CModel::PrepareLetterSets();
}

bool CPrefixPlusNumberModel::CanMatch(const CContextVariant& variant) const {
    return CModel::CanMatch(variant) && variant.HasLettersInOrder(prefixLetters, DigitLetters);
}

void CPrefixPlusNumberModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    list.ForEach([&](CContextVariant& variant) {
        for (const CLetterString& prefix : prefixes)
            TryPrefix(variant, prefix);
        // The copies already stand before the variant, which served only as their source. A word
        // that fits no prefix therefore leaves nothing behind.
        delete &variant;
    });
}

}  // namespace Draveth
