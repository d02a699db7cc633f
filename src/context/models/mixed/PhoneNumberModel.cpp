/*
 * Reads a word as a phone number: an optional label, then digits and hyphens that follow a plus
 * sign, an area code in parentheses or the label itself. PrepareLetterSets picks the labels of the
 * model's language and opens the letter sets to their letters, so it has to run before MatchWord.
 * MatchWord takes the variants that the base class leaves, has BuildPhoneVariants try the labels
 * on them, and replaces each variant by the narrowed copies that came out, which may be none.
 */
#include "context/models/mixed/PhoneNumberModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/mixed/LanguageTable.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

using Tongara::DigitLetters;

// Parentheses are absent, so a second pair after the area code refuses the number, as in
// "(495)123(45)67".
constexpr CLetterSet PhoneLetters = "0 1 2 3 4 5 6 7 8 9 -"_letters;
constexpr CLetterSet LeadingLetters = "\" ( ["_letters;
constexpr CLetterSet TrailingLetters = ". , : ; ) ]"_letters;
constexpr CLetterSet Separators = "- ( )"_letters;
// Hyphens count towards the length, so "12-34" is just long enough.
constexpr int MinRunLength = 5;
constexpr int MinAreaCodeLength = 3;

// The forms with and without a colon are both listed because the digits must start right after the
// label: with "p h ." alone, the colon of "ph.:" would fall into the digit run and refuse it.
constexpr auto CommonLabels = std::to_array<std::string_view>(
    {"p h .", "p h . :", "P h .", "P h . :", "p h o n e :", "P h o n e :", "f a x :", "F a x :"});
constexpr auto TelLabels = Extend(CommonLabels, "T e l .", "T e l . :", "t e l .", "t e l . :");
constexpr auto FinnishLabels = Extend(CommonLabels, "P u h .", "P u h . :", "p u h .", "p u h . :");
constexpr auto FrenchLabels = Extend(CommonLabels, "T e/ l .", "T e/ l . :", "t e/ l .", "t e/ l . :");
constexpr auto NorwegianLabels = Extend(TelLabels, "T l f .", "T l f . :", "t l f .", "t l f . :");
constexpr auto FaksLabels =
    Extend(CommonLabels, "t e l .", "t e l . :", "T e l .", "T e l . :", "f a k s :", "F a k s :");
constexpr auto LithuanianLabels = Extend(FaksLabels, "f a k s . :", "F a k s . :", "f a k s a s :", "F a k s a s :");
constexpr std::string_view ArmenianLabels[] = {"ar_h .", "ar_h ar_Ye ar_rr .", "ar_h ar_Ye ar_rr . ar_,",
                                               "ar_f ar_a ar_q ar_s", "ar_f ar_a ar_q ar_s ar_,"};
constexpr std::string_view GermanLabels[] = {"P h .", "P h . :", "P h o n e :", "F a x :", "T e l .", "T e l . :"};
constexpr std::string_view GreekLabels[] = {"Tau Eta Lambda .", "Tau eta lambda .", "tau eta lambda .",
                                            "Tau Eta Lambda",   "Tau eta lambda",   "tau eta lambda"};
constexpr std::string_view CyrillicLabels[] = {
    "_т .",         "_Т .",         "_т . :",       "_Т . :",        "_т _е _л .",    "_Т _е _л .",   "_Т _Е _Л .",
    "_т _е _л . :", "_Т _е _л . :", "_Т _Е _Л . :", "_ф _а _к _с :", "_Ф _а _к _с :", "_Ф _А _К _С :"};

constexpr CLanguageTableRow<std::string_view> PhoneLabelGroups[] = {
    {"@Armenian"_languages, ArmenianLabels},
    {"@English"_languages, CommonLabels},
    {"Finnish"_languages, FinnishLabels},
    {"@French"_languages, FrenchLabels},
    {"@German"_languages, GermanLabels},
    {"Greek"_languages, GreekLabels},
    {"@Norwegian"_languages, NorwegianLabels},
    {"@Russian Ukrainian Bulgarian @Tatar @Bashkir"_languages, CyrillicLabels},
    {"@Spanish @Italian @Dutch Danish @Swedish @Portuguese Polish Czech Estonian Hungarian Latvian Slovak @Catalan "
     "@Romanian"_languages,
     TelLabels},
    {"Turkish Croatian SerbianLatin"_languages, FaksLabels},
    {"@Lithuanian"_languages, LithuanianLabels},
};

/// Appends the reading in which the rest of the body is digits and hyphens; null when there is none.
CContextVariant* TryDigitRun(const CContextVariant& variant, int from, CVariantList& readings) {
    const int to = variant.bodyEnd;
    // The length test comes first because nothing may be left after a plus sign or a closing
    // parenthesis, and the two end positions exist only in a run that is long enough. A hyphen may
    // stand inside the run but not at either end: "123-4567" passes, "-1234567" does not.
    if (to - from < MinRunLength || !variant.HasCandidateInSet(from, DigitLetters) ||
        !variant.HasCandidateInSet(to - 1, DigitLetters) || !variant.EachLetterHasCandidateIn(from, to, PhoneLetters))
        return nullptr;
    // The copy is narrowed and the variant stays as it was, since the other tries and labels start
    // from the same candidates. The returned pointer lets the caller narrow the copy further while
    // the list holds it.
    auto* reading = new CContextVariant(variant);
    readings.AddLast(reading);
    reading->NarrowRange(from, to, PhoneLetters);
    return reading;
}

void TryAreaCode(const CContextVariant& variant, int open, CVariantList& readings) {
    if (!variant.HasCandidate(open, LetterLeftParenthesis))
        return;
    const int close = variant.FindCandidate(open, variant.bodyEnd, LetterRightParenthesis);
    // The distance includes the opening parenthesis: "(495)" gives 4 and passes, "(49)" gives 3
    // and is refused.
    if (close - open <= MinAreaCodeLength || !variant.EachLetterHasCandidateIn(open + 1, close, DigitLetters))
        return;
    // The digits of the area code do not count towards the run after it, which has to be long
    // enough by itself.
    if (CContextVariant* reading = TryDigitRun(variant, close + 1, readings))
        reading->NarrowRange(open + 1, close, DigitLetters);
}

/// Bare digits are a phone number only after a label.
void BuildPhoneVariants(const CContextVariant& variant, LetterView label, CVariantList& found) {
    // For "fax:123-4567" the label has 4 letters, so with a body start of 0 the rest runs from 4
    // to 12. A label with nothing after it is refused.
    const int start = variant.bodyStart + static_cast<int>(label.size());
    if (start >= variant.bodyEnd || !variant.CanRead(variant.bodyStart, label))
        return;
    CVariantList readings;
    // The tries do not exclude one another: a position may hold several candidates, so one label
    // can give more than one reading.
    if (variant.HasCandidate(start, LetterPlus))
        TryDigitRun(variant, start + 1, readings);
    TryAreaCode(variant, start, readings);
    if (!label.empty())
        TryDigitRun(variant, start, readings);
    // Up to here the label was only known to be readable; now its letters are fixed in the copies.
    for (CContextVariant& reading : readings)
        reading.SetLettersText(reading.bodyStart, label);
    found.TakeAll(readings);
}

}  // namespace

CPhoneNumberModel::CPhoneNumberModel(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CModel(analizer, &item, item.GetFlags().Has(LanguageItemFlag::RightToLeft) ? 1 : 0) {
    // Numbers are read in the left-to-right pass alone: only its items are given this model.
    CVX_ASSERT(!item.GetFlags().Has(LanguageItemFlag::RightToLeft));
    RegisterModelClass(ModelClass::PhoneNumber);
}

bool CPhoneNumberModel::PrepareLetterSets() {
    if (!analizer.QueryLanguageSetMode())
        return false;
    labels = ParseLetterStrings(FindLanguageEntries(PhoneLabelGroups, language));
    letterSets(WordPart::Leading) |= LeadingLetters;
    letterSets(WordPart::Trailing) |= TrailingLetters;
    letterSets(WordPart::Body) |= DigitLetters | CLetterSet{LetterPlus};
    // A label is matched as part of the body, so its letters, full stops and colons must be
    // allowed there too.
    for (const CLetterString& label : labels)
        AddLetters(letterSets(WordPart::Body), label);
    separatorLetters |= Separators;
    requiresSeparator = allowsEdgeSeparators = true;
    return CModel::PrepareLetterSets();
}

void CPhoneNumberModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    list.ForEach([&](CContextVariant& variant) {
        CVariantList readings;
        // The empty label covers numbers that open with a plus sign or an area code.
        BuildPhoneVariants(variant, {}, readings);
        for (const CLetterString& label : labels)
            BuildPhoneVariants(variant, label, readings);
        // The variant is still in the list here, so there is a first entry to insert before;
        // deleting it has to come last. It goes even when no reading was found, which is how a
        // word that is no phone number drops out.
        readings.MoveAllBefore(*list.First());
        delete &variant;
    });
}

}  // namespace Draveth
