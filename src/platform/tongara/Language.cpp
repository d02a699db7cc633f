#include "platform/tongara/Language.h"

#include <array>

#include "platform/tongara/LetterSet.h"

namespace Tongara {

namespace {

constexpr struct {
    LanguageId language;
    std::u16string_view characters;
} AlphabetRows[] = {
#include "platform/tongara/tables/Alphabets.inc"
};

}  // namespace

const CLetterSet& GetLanguageAlphabet(LanguageId language) {
    static const auto alphabets = [] {
        std::array<CLetterSet, languagesCount> sets;
        for (const auto& row : AlphabetRows)
            for (char16_t character : row.characters)
                sets[row.language].Add(GetLetterFromUnicode(character));
        return sets;
    }();
    return alphabets[GetPrimaryLanguage(language)];
}

}  // namespace Tongara
