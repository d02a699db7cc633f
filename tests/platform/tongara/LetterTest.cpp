/*
 * Checks the tables behind letters and languages: names and character codes, case mapping,
 * alphabets and language groups. Several tests loop over every valid letter or language and ask
 * for properties that must hold throughout, such as a round trip that returns the same letter.
 * Others pin exact results for chosen examples. Code 0 is the answer for an unknown letter name or
 * language, which is why the language loops start at 1.
 */
#include <gtest/gtest.h>

#include "platform/tongara/CaseMapping.h"
#include "platform/tongara/Language.h"
#include "platform/tongara/LetterSet.h"
#include "platform/tongara/NameIndex.h"
#include "platform/tongara/UnicodeScripts.h"

namespace Tongara {
namespace {

TEST(Letters, EveryLetterSurvivesTheTripToItsNameAndToUtf16) {
    // One of the lettersCount codes is not a valid letter, hence the minus one.
    ASSERT_EQ(ValidLetters.Count(), lettersCount - 1);
    for (Letter letter : ValidLetters) {
        const char16_t character = GetUnicodeFromLetter(letter);
        ASSERT_EQ(GetLetterFromUnicode(character), letter);
        ASSERT_EQ(GetLetter(GetLetterName(letter)), letter);
        // Counts the script ranges that hold the character, both ends included. A count of 0 means
        // a letter without a script, and 2 means ranges that overlap.
        int scripts = 0;
        for (int script = 0; script < scriptsCount; script++) {
            const auto [first, last] = GetUnicodeScriptSymbolsRange(script);
            scripts += character >= first && character <= last;
        }
        ASSERT_EQ(scripts, 1);
    }
}

// Trigram files and users' patterns store letter codes.
TEST(Letters, CodesAreFrozen) {
    uint32_t digest = 0;
    // The digest depends on order as well as content: characters c and d give 31c + d, and swapped
    // they give 31d + c. A letter added, removed or moved therefore shows up here. Overflow is
    // harmless, since unsigned arithmetic wraps.
    for (Letter letter : ValidLetters)
        digest = digest * 31 + GetUnicodeFromLetter(letter);
    EXPECT_EQ(digest, 2382045753u);
}

TEST(NameIndex, FindsEachNameOnceWithTheFirstTableFirst) {
    struct CRow {
        const char* name;
        int code;
    };
    // The name a is in both tables with different codes, and the lookup below must give 1 from the
    // first, not 4 from the second.
    static constexpr CRow First[] = {{"a", 1}, {"ab", 2}, {"b", 3}};
    static constexpr CRow Second[] = {{"a", 4}, {"c", 5}, {"zz", 6}};
    static constexpr CNameIndex Index(First, Second);
    // The misses are near ones: an empty name, z as the start of zz, and abc as ab with a letter
    // more. The last is two characters long, a and a zero, so a comparison that stops at the zero
    // would wrongly find a.
    for (const auto& [name, code] : std::initializer_list<std::pair<std::string_view, int>>{
             {"a", 1}, {"ab", 2}, {"b", 3}, {"c", 5}, {"zz", 6}, {"", 0}, {"z", 0}, {"abc", 0}, {{"a\0", 2}, 0}})
        EXPECT_EQ(Index.Find(name), code) << name;
    // The lookup must also work in a constant expression.
    static_assert(Index.Find("c") == 5);
}

TEST(Letters, NamesAndCharacters) {
    // Spaces, tabs and line feeds all separate names, also at the start and end of the text, and a
    // hexadecimal code may stand among them.
    EXPECT_EQ(CLetterString(" bl\t_Щ e/ ar_a ka_ka\n0x5516 j_kai4 ").GetUnicodeText(), u"{Щéաヵ唖界");
    // A character with no letter of its own may still map to a near one, as ș does to the s with a
    // cedilla. The Thai character has none and becomes UNKNOWN.
    EXPECT_EQ(CLetterString::FromUnicodeText(u"aș\u0E01").GetNames(), "a s, UNKNOWN");
    // Each of these resembles a name without being one: Щ lacks the underscore that _Щ has, 0x551
    // has three digits, and 0x0041 is the code of the plain letter A.
    for (const char* name : {"", "Щ", "0x0041", "0x551", "0x4E9C", "alph"})
        EXPECT_EQ(FindLetter(name), 0) << name;
}

TEST(Letters, CaseDependsOnLanguageAndPosition) {
    const struct {
        LanguageId language;
        std::u16string_view small, capital;
    } cases[] = {
        {"English"_language, u"it's 1", u"IT'S 1"}, {"Turkish"_language, u"ışıki", u"IŞIKİ"},
        {"Greek"_language, u"σεισμός", u"ΣΕΙΣΜΌΣ"}, {"Greek"_language, u"σ", u"Σ"},
        {"German"_language, u"größe", u"GRÖßE"},    {"Russian"_language, u"ещё", u"ЕЩЁ"},
    };
    for (const auto& [language, small, capital] : cases) {
        EXPECT_EQ(CLetterString::FromUnicodeText(small).LinguisticUpperCase(language).GetUnicodeText(), capital);
        EXPECT_EQ(CLetterString::FromUnicodeText(capital).LinguisticLowerCase(language).GetUnicodeText(), small);
    }
    EXPECT_TRUE(LinguisticCaseDifferenceOnly("i"_letter, "I"_letter, "English"_language));
    EXPECT_FALSE(LinguisticCaseDifferenceOnly("i"_letter, "I"_letter, "Turkish"_language));
    // The Latin o and the Cyrillic О look like a pair, but they are different letters and not two
    // cases of one.
    EXPECT_FALSE(LinguisticCaseDifferenceOnly("o"_letter, "_О"_letter, "Russian"_language));
}

TEST(Languages, AlphabetsHoldBothCasesOfTheirLetters) {
    for (LanguageId language = 1; language < languagesCount; language++) {
        SCOPED_TRACE(GetLanguageName(language));
        const CLetterSet& alphabet = GetLanguageAlphabet(language);
        // User is the one language whose alphabet must be empty, and any other without letters is
        // an error.
        EXPECT_EQ(alphabet.IsEmpty(), language == "User"_language);
        EXPECT_TRUE(ValidLetters.Contains(alphabet));
        for (Letter letter : alphabet) {
            // Case mapping must not lead out of the alphabet, or a word in capitals could hold
            // letters its own language does not have.
            EXPECT_TRUE(alphabet.Has(LinguisticUpperCase(letter, language))) << GetLetterName(letter);
            EXPECT_TRUE(alphabet.Has(LinguisticLowerCase(letter, language))) << GetLetterName(letter);
        }
    }
    // The numbers are both cases together: 26 letters give 52, and the 33 Russian ones give 66.
    EXPECT_EQ(GetLanguageAlphabet("EnglishUnitedKingdom"_language).Count(), 52);
    EXPECT_EQ(GetLanguageAlphabet("Russian"_language).Count(), 66);
}

// Tables that are keyed by "@" and a language take the whole group of its primary language, and a language in two
// groups would be claimed twice. The right-to-left property chooses the engine's second translation table.
TEST(Languages, NamesGroupsAndProperties) {
    // Goes from name to id and back. A name that is missing from the table would get id 0, and one
    // mapped to another language's id would come back under that language's name.
    for (const char* name : {"English",
                             "EnglishUnitedStates",
                             "EnglishUnitedKingdom",
                             "French",
                             "German",
                             "Italian",
                             "Spanish",
                             "OldEnglish",
                             "OldFrench",
                             "OldGerman",
                             "OldItalian",
                             "OldSpanish",
                             "Portuguese",
                             "Catalan",
                             "Dutch",
                             "Danish",
                             "Norwegian",
                             "Swedish",
                             "Finnish",
                             "Estonian",
                             "Latvian",
                             "Lithuanian",
                             "Polish",
                             "Czech",
                             "Slovak",
                             "Hungarian",
                             "Romanian",
                             "Croatian",
                             "SerbianLatin",
                             "SerbianCyrillic",
                             "Macedonian",
                             "Bulgarian",
                             "Russian",
                             "Ukrainian",
                             "Tatar",
                             "Bashkir",
                             "Turkish",
                             "Greek",
                             "Armenian",
                             "User",
                             "Hebrew",
                             "Japanese"})
        EXPECT_EQ(GetLanguageName(GetLanguageId(name)), name);
    EXPECT_LT(languagesCount, 320);
    EXPECT_EQ(GetLanguageId("Klingon"), 0);
    EXPECT_EQ(GetPrimaryLanguage(0), 0);

    for (LanguageId language = 1; language < languagesCount; language++) {
        SCOPED_TRACE(GetLanguageName(language));
        const LanguageId primary = GetPrimaryLanguage(language);
        ASSERT_TRUE(IsValidLanguageId(primary));
        // Groups are one level deep: the primary language of a primary language is itself, so a
        // single lookup is enough to reach it.
        EXPECT_EQ(GetPrimaryLanguage(primary), primary);
        EXPECT_EQ(GetLanguageProperties(language).Has(LanguageProperty::RightToLeft), language == "Hebrew"_language);
        // The default formatting of each language must produce something for these letters at
        // every position in a word, even for letters outside the language's own alphabet.
        for (Letter letter : {"a"_letter, "Sigma"_letter, "SPACE"_letter})
            for (WordPosition position : AllWordPositions)
                EXPECT_FALSE(ConvertLetter(GetLanguageDefaultFormatting(language), letter, language, position).empty());
    }
    EXPECT_EQ(GetPrimaryLanguage("EnglishUnitedKingdom"_language), "English"_language);
    EXPECT_EQ(GetSystemDefaultLanguage(), "English"_language);
}

}  // namespace
}  // namespace Tongara
