#pragma once

#include <compare>
#include <span>

#include "platform/corvix/FastArray.h"
#include "platform/morphology/ContextPattern.h"
#include "platform/morphology/Dictionary.h"

namespace Morphology {

using namespace Tongara::Literals;

inline constexpr Tongara::Letter WildcardLetter = "UNKNOWN"_letter;
inline constexpr Tongara::Letter CarryLetter = "CARRY"_letter;
inline constexpr Tongara::Letter NewLineLetter = "NewLine"_letter;

constexpr bool IsSeparator(Tongara::Letter letter) {
    return letter == "-"_letter || letter == "--"_letter || letter == "/"_letter || letter == "+"_letter;
}

/// What the parts of a compound may be.
enum class Compounds {
    /// Words of one language, with a hyphen, a dash, a slash or a plus between them.
    OneLanguage,
    /// Words of any of the languages, and numbers. A number needs no separator.
    Mixed,
};

/// A dictionary made of several languages takes its compounds from all of them.
constexpr Compounds CompoundsOf(DictionaryMode dictionary) {
    return dictionary == DictionaryMode::Plain ? Compounds::OneLanguage : Compounds::Mixed;
}

/// One way to read the letters so far as the beginning of a word or of a compound.
struct CCursor {
    /// The cases in which the current part may be set.
    enum Casing : uint8_t {
        Usual = 0x1,  ///< As it is listed, or with a capital at the start.
        Capitals = 0x2,
        LoweredName = 0x4,
    };

    Node node = 0;
    uint8_t language = 0;
    uint8_t casings = 0;
    /// Letters in the current part, counted only as far as it matters.
    uint8_t partLength = 0;
    /// The most that the parts and joints before it allow the whole to be worth.
    uint8_t valueLimit = FullValue;
    bool isProperName : 1 = false;
    bool isCompound : 1 = false;
    bool isInNumber : 1 = false;
    /// The number has only ones and zeros so far, so next to a letter it is more likely an "l" or an "O".
    bool mayBeLetters : 1 = false;
    /// The current part touches the one before it, without a separator.
    bool followsWord : 1 = false;
    bool followsNumber : 1 = false;
    bool hasWordPart : 1 = false;

    friend auto operator<=>(const CCursor&, const CCursor&) = default;
};

using CCursors = Cvx::CFastArray<CCursor, 6>;

/// Also sorts them.
void RemoveDuplicates(CCursors& cursors);

/// The rules of case and of compounds: moves cursors through the dictionaries of some languages, a letter at a time.
class CWordWalker {
public:
    /// The languages must outlive the walker. Those without a dictionary are passed over.
    CWordWalker(std::span<const IContextLanguage* const> languages, Compounds compounds, bool findsLoweredNames);

    CCursors Start() const;
    /// Appends the cursors that the letter leads to.
    void Step(const CCursor& from, Tongara::Letter letter, CCursors& to) const;
    /// What the letters up to the cursor are worth as a word of this form; 0 when they are none.
    int Value(const CCursor& cursor, WordForm form) const;
    bool IsWordEnd(const CCursor& cursor) const;

    /// The letters of its words, in both cases.
    Tongara::CLetterSet Letters() const;

private:
    struct CLanguage {
        const CDictionary* dictionary;
        const Tongara::CLetterSet* neutralLetters;
    };

    Cvx::CFastArray<CLanguage, 3> languages;
    const bool isMixed;
    const bool findsLoweredNames;

    const CDictionary& DictionaryOf(const CCursor& cursor) const { return *languages[cursor.language].dictionary; }
    void StepInWord(const CCursor& from, Tongara::Letter letter, CCursors& to) const;
    void StepOverSeparator(const CCursor& from, Tongara::Letter separator, CCursors& to) const;
    void StepOverDigit(const CCursor& from, Tongara::Letter digit, CCursors& to) const;
    void StepOutOfNumber(const CCursor& from, Tongara::Letter letter, CCursors& to) const;
    CCursor NextPart(const CCursor& previous, int language, int valueLimit) const;
    int PartValue(const CCursor& cursor, WordForm form) const;
};

}  // namespace Morphology
