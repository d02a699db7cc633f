/*
 * Collects punctuation sequences for a set of languages by looking each item up in two fixed
 * tables, one for leading and one for trailing punctuation. The first row that holds the item's
 * language supplies the sequences, and an item that matches no row gets the sequences of every
 * style. Both results are appended to the caller's lists, which are normalized once all items are
 * in.
 */
#include "context/analysis/PunctuationGroups.h"

#include <algorithm>
#include <array>

#include "context/analysis/ContextAnalizer.h"
#include "context/correction/PunctTables.h"
#include "grapheme/letters/LanguageIdSet.h"

namespace Draveth {
namespace {

/// Languages that quote and punctuate alike.
struct CLanguageGroup {
    CLanguageIdSet languages;
    // A row may name fewer than four tables; the remaining pointers are null and are skipped when
    // the row is read.
    std::array<const CPunctTexts*, 4> tables;
};

constexpr CLanguageGroup LeadingGroups[] = {
    {"@Armenian"_languages, {&ArmenianLeadingPunct, &GuillemetLeadingPunct}},
    {"@English Estonian"_languages, {&CommonLeadingPunct}},
    {"@Dutch"_languages, {&CommonLeadingPunct, &ApostropheLeadingPunct, &GuillemetLeadingPunct, &LowQuoteLeadingPunct}},
    {"@French @Norwegian @Portuguese @Italian Latvian @Catalan"_languages,
     {&CommonLeadingPunct, &GuillemetLeadingPunct}},
    {"@Romanian"_languages, {&CommonLeadingPunct, &GuillemetLeadingPunct, &LowQuoteLeadingPunct}},
    {"@German"_languages,
     {&CommonLeadingPunct, &GuillemetLeadingPunct, &LowQuoteLeadingPunct, &ReversedGuillemetLeadingPunct}},
    {"Finnish Turkish"_languages, {&CommonLeadingPunct, &GuillemetLeadingPunct, &ReversedGuillemetLeadingPunct}},
    {"@Spanish"_languages, {&CommonLeadingPunct, &GuillemetLeadingPunct, &SpanishLeadingPunct}},
    {"Polish Czech Slovak Hungarian @Lithuanian"_languages, {&CommonLeadingPunct, &LowQuoteLeadingPunct}},
    {"Danish"_languages, {&CommonLeadingPunct, &LowQuoteLeadingPunct, &ReversedGuillemetLeadingPunct}},
    {"@Swedish Croatian SerbianLatin"_languages, {&CommonLeadingPunct, &ReversedGuillemetLeadingPunct}},
    {"Greek"_languages, {&GreekLeadingPunct}},
    {"@Russian Ukrainian Bulgarian @Tatar @Bashkir"_languages, {&CyrillicLeadingPunct}},
};

// Grouped separately from the leading rows, because languages that open alike may close
// differently. Polish opens with the common and low quote tables but closes with the common one
// alone, and Latvian shares a leading row with French yet has a trailing row of its own.
constexpr CLanguageGroup TrailingGroups[] = {
    {"@Armenian"_languages, {&ArmenianTrailingPunct}},
    {"@English Polish Czech Slovak Estonian Hungarian @Lithuanian"_languages, {&CommonTrailingPunct}},
    {"Latvian"_languages, {&CommonTrailingPunct, &ExtraTrailingPunct, &GuillemetTrailingPunct}},
    {"@Dutch"_languages, {&CommonTrailingPunct, &ApostropheTrailingPunct, &GuillemetTrailingPunct}},
    {"@French @Italian @Swedish Finnish @Norwegian @Portuguese Turkish @Catalan @Romanian"_languages,
     {&CommonTrailingPunct, &GuillemetTrailingPunct}},
    {"@German"_languages, {&CommonTrailingPunct, &GuillemetTrailingPunct, &ReversedGuillemetTrailingPunct}},
    {"@Spanish"_languages, {&CommonTrailingPunct, &GuillemetTrailingPunct, &SpanishTrailingPunct}},
    {"Danish Croatian SerbianLatin"_languages, {&CommonTrailingPunct, &ReversedGuillemetTrailingPunct}},
    {"Greek"_languages, {&GreekTrailingPunct}},
    {"@Russian Ukrainian Bulgarian"_languages, {&CyrillicTrailingPunct}},
    {"@Tatar @Bashkir"_languages, {&CyrillicTrailingPunct, &ExtraTrailingPunct}},
};

// An inactive regular expression adds nothing. Other inactive items fall through to the fallback
// for every style.
void AddGroupSequences(CPunctSequences& target, const ITextLanguageItem& item, std::span<const CLanguageGroup> groups,
                       CPunctTexts everyStyle) {
    if (!IsActive(item) && item.GetKind() == LanguageItemKind::RegularExpression)
        return;
    // The activity test sits inside the search so that an inactive item matches no row, and its
    // language id is not asked for. Rows are tried in order, so a language listed twice would use
    // only the first.
    const auto group = std::ranges::find_if(groups, [&](const CLanguageGroup& candidate) {
        return IsActive(item) && candidate.languages.Has(item.GetLanguageId());
    });
    if (group == groups.end())
        return target.Append(CPunctSequences(everyStyle));
    // Tables are appended whole for each item: English and Estonian in one set both append the
    // common leading table.
    for (const CPunctTexts* table : group->tables)
        if (table)
            target.Append(CPunctSequences(*table));
}

}  // namespace

void BuildLanguageGroups(const ITextLanguage& languageSet, CPunctSequences& leading, CPunctSequences& trailing) {
    for (const ITextLanguageItem& item : languageSet.GetItems()) {
        AddGroupSequences(leading, item, LeadingGroups, AllLeadingPunct);
        AddGroupSequences(trailing, item, TrailingGroups, AllTrailingPunct);
    }
    // Done after the loop, when the lists hold what all the items gave.
    leading.Normalize();
    trailing.Normalize();
}

}  // namespace Draveth
