#include "grapheme/letters/GraphicsType.h"

#include <array>
#include <atomic>
#include <cstdint>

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
    if (!Tongara::IsValidLanguageId(language))
        return GraphicsType::None;
    // Found when a language is first asked for, as a run uses few of them. The type is kept plus one, so
    // that 0 means not yet found; threads that find it at once store the same value.
    static std::array<std::atomic<uint8_t>, Tongara::languagesCount> keptTypes = {};
    std::atomic<uint8_t>& kept = keptTypes[language];
    uint8_t typePlusOne = kept.load(std::memory_order_relaxed);
    if (typePlusOne == 0) {
        typePlusOne = static_cast<uint8_t>(GetGraphicsType(Tongara::GetLanguageAlphabet(language))) + 1;
        kept.store(typePlusOne, std::memory_order_relaxed);
    }
    return static_cast<GraphicsType>(typePlusOne - 1);
}

}  // namespace Draveth
