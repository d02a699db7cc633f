#include "grapheme/letters/GraphicsType.h"

#include <array>

#include "grapheme/letters/StandardLetters.h"

namespace Draveth {

GraphicsType GetGraphicsType(const CLetterSet& alphabet) {
    static constexpr struct {
        GraphicsType type;
        const CLetterSet* letters;
    } Scripts[] = {{GraphicsType::Latin, &LatinLetters},
                   {GraphicsType::Cyrillic, &CyrillicLetters},
                   {GraphicsType::Greek, &GreekLetters},
                   {GraphicsType::Armenian, &ArmenianLetters},
                   {GraphicsType::Hebrew, &HebrewLetters}};

    GraphicsType best = GraphicsType::None;
    int mostShared = 0;
    for (const auto& [type, letters] : Scripts) {
        const int shared = (alphabet & *letters).Count();
        if (shared > mostShared) {
            mostShared = shared;
            best = type;
        }
    }
    return best;
}

GraphicsType GetLanguageGraphicsType(LanguageId language) {
    static const auto types = [] {
        std::array<GraphicsType, Tongara::languagesCount> byLanguage;
        for (LanguageId id = 0; id < Tongara::languagesCount; id++)
            byLanguage[id] = GetGraphicsType(Tongara::GetLanguageAlphabet(id));
        return byLanguage;
    }();
    return Tongara::IsValidLanguageId(language) ? types[language] : GraphicsType::None;
}

}  // namespace Draveth
