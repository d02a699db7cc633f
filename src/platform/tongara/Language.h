#pragma once

#include <cstdint>
#include <string_view>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Flags.h"

namespace Tongara {

class CLetterSet;

/// A row number of `LanguageRows`; 0 is none. Stored files hold these ids, so new languages go to the end.
using LanguageId = int16_t;

enum class LanguageProperty : uint32_t {
    RightToLeft = 0x1,
    /// The small letter of I has no dot, and the capital of i has one.
    DotlessI = 0x2,
};

struct CLanguageRow {
    const char* name;
    /// The language of which this one is a regional form.
    const char* primary = nullptr;
    Cvx::CFlags<LanguageProperty> properties = {};
};

inline constexpr CLanguageRow LanguageRows[] = {
    {""},
    {"English"},
    {"EnglishUnitedStates", "English"},
    {"EnglishUnitedKingdom", "English"},
    {"French"},
    {"German"},
    {"Italian"},
    {"Spanish"},
    {"OldEnglish"},
    {"OldFrench"},
    {"OldGerman"},
    {"OldItalian"},
    {"OldSpanish"},
    {"Portuguese"},
    {"Catalan"},
    {"Dutch"},
    {"Danish"},
    {"Norwegian"},
    {"Swedish"},
    {"Finnish"},
    {"Estonian"},
    {"Latvian"},
    {"Lithuanian"},
    {"Polish"},
    {"Czech"},
    {"Slovak"},
    {"Hungarian"},
    {"Romanian"},
    {"Croatian"},
    {"SerbianLatin"},
    {"SerbianCyrillic"},
    {"Macedonian"},
    {"Bulgarian"},
    {"Russian"},
    {"Ukrainian"},
    {"Tatar"},
    {"Bashkir"},
    {"Turkish", nullptr, LanguageProperty::DotlessI},
    {"Greek"},
    {"Armenian"},
    {"User"},
    {"Hebrew", nullptr, LanguageProperty::RightToLeft},
    {"Japanese"},
};

inline constexpr int languagesCount = sizeof(LanguageRows) / sizeof(CLanguageRow);

constexpr bool IsValidLanguageId(int language) {
    return language > 0 && language < languagesCount;
}

/// The language of that name, or 0.
constexpr LanguageId GetLanguageId(std::string_view name) {
    for (LanguageId language = 1; language < languagesCount; language++)
        if (name == LanguageRows[language].name)
            return language;
    return 0;
}

constexpr bool IsValidLanguageName(std::string_view name) {
    return GetLanguageId(name) != 0;
}

constexpr std::string_view GetLanguageName(LanguageId language) {
    return IsValidLanguageId(language) ? LanguageRows[language].name : "";
}

/// English for EnglishUnitedStates; most languages are their own primary language. 0 for an invalid id.
constexpr LanguageId GetPrimaryLanguage(LanguageId language) {
    if (!IsValidLanguageId(language))
        return 0;
    const char* const primary = LanguageRows[language].primary;
    return primary == nullptr ? language : GetLanguageId(primary);
}

constexpr Cvx::CFlags<LanguageProperty> GetLanguageProperties(LanguageId language) {
    return LanguageRows[IsValidLanguageId(language) ? language : 0].properties;
}

/// The `ConvertLetter` flags that the language's text is written with: none, in every language.
constexpr int GetLanguageDefaultFormatting(LanguageId) {
    return 0;
}

/// The letters that the language's words are made of, in both cases. Empty for User and for an invalid id.
const CLetterSet& GetLanguageAlphabet(LanguageId language);

inline namespace Literals {

/// `"French"_language`: a language by name; an unknown name fails the build.
consteval LanguageId operator""_language(const char* name, size_t length) {
    CVX_ASSERT(IsValidLanguageName({name, length}));
    return GetLanguageId({name, length});
}

}  // namespace Literals

// The host's locale is ignored, so that a page reads the same everywhere.
constexpr LanguageId GetSystemDefaultLanguage() {
    return "English"_language;
}
constexpr LanguageId GetUserDefaultLanguage() {
    return GetSystemDefaultLanguage();
}

}  // namespace Tongara

namespace Draveth {
using Tongara::LanguageId;
using namespace Tongara::Literals;
}  // namespace Draveth
