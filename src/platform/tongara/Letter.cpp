#include "platform/tongara/Letter.h"

#include <array>

#include "platform/corvix/Text.h"
#include "platform/tongara/LetterSet.h"
#include "platform/tongara/NameIndex.h"

// The compiler derives every table here from the rows, so none costs anything at start.
namespace Tongara {

namespace {

constexpr CLetterRow JapaneseLetterRows[] = {
#include "platform/tongara/tables/JapaneseLetters.inc"
};

constexpr char16_t NumberedKanji[] =
#include "platform/tongara/tables/NumberedKanji.inc"
    ;

/// Characters that are printed like a letter and read as it.
constexpr struct {
    char16_t character;
    Letter letter;
} SecondCharacters[] = {{u'Ș', "S,"_letter}, {u'ș', "s,"_letter}, {u'Ț', "T,"_letter}, {u'ț', "t,"_letter}};

static_assert(IsSortedByName(CommonLetterRows) && IsSortedByName(JapaneseLetterRows));

constexpr CNameIndex LetterNames(CommonLetterRows, JapaneseLetterRows);
static_assert(std::size(CommonLetterRows) + std::size(JapaneseLetterRows) + 1 == FirstNumberedKanji);
static_assert(std::size(NumberedKanji) == NumberedKanjiCount + 1);

template <class Visitor>
constexpr void ForEachNamedRow(Visitor visit) {
    for (const CLetterRow& row : CommonLetterRows)
        visit(row);
    for (const CLetterRow& row : JapaneseLetterRows)
        visit(row);
}

struct CLetterTraits {
    char16_t character = 0;
    Letter otherCase = 0;
    CLetterRow::Kind kind = CLetterRow::Sign;
};

struct CLetterTables {
    CLetterTraits traits[lettersCount];
    Letter letterOfCharacter[0x10000];
};

constexpr CLetterTables Tables = [] {
    CLetterTables tables = {};
    const auto add = [&](int code, char16_t character, CLetterRow::Kind kind) {
        CVX_ASSERT(tables.traits[code].character == 0 && tables.letterOfCharacter[character] == 0);
        tables.traits[code] = {character, static_cast<Letter>(code), kind};
        tables.letterOfCharacter[character] = static_cast<Letter>(code);
    };
    ForEachNamedRow([&](const CLetterRow& row) { add(row.code, row.character, row.kind); });
    for (int i = 0; i < NumberedKanjiCount; i++)
        add(FirstNumberedKanji + i, NumberedKanji[i], CLetterRow::Caseless);
    for (const CLetterRow& row : CommonLetterRows)
        if (row.otherCase != 0)
            tables.traits[row.code].otherCase = tables.letterOfCharacter[row.otherCase];
    for (const auto& [character, letter] : SecondCharacters)
        tables.letterOfCharacter[character] = letter;
    return tables;
}();

constexpr CLetterSet LettersOfKind(CLetterRow::Kind kind) {
    CLetterSet letters;
    for (int code = 1; code < lettersCount; code++)
        if (Tables.traits[code].kind == kind)
            letters.Add(code);
    return letters;
}

const CLetterTraits& TraitsOf(Letter letter) {
    return Tables.traits[IsValidLetter(letter) ? letter : 0];
}

}  // namespace

constexpr CLetterSet DigitLetters = "0 1 2 3 4 5 6 7 8 9"_letters;
constexpr CLetterSet LinguisticSmallLetters = LettersOfKind(CLetterRow::Small);
constexpr CLetterSet LinguisticCapitalLetters = LettersOfKind(CLetterRow::Capital);
constexpr CLetterSet LinguisticTitleLetters;
constexpr CLetterSet LinguisticLetters =
    LinguisticSmallLetters | LinguisticCapitalLetters | LettersOfKind(CLetterRow::Caseless);
constexpr CLetterSet ValidLetters = LinguisticLetters | LettersOfKind(CLetterRow::Sign);

Letter FindLetter(std::string_view name) {
    if (const Letter letter = LetterNames.Find(name))
        return letter;
    const Letter kanji = GetLetterFromUnicode(CodePointOfName(name, "0x", "0123456789abcdef"));
    return kanji >= FirstNumberedKanji ? kanji : Letter{0};
}

std::string GetLetterName(Letter letter) {
    CVX_ASSERT(IsValidLetter(letter));
    if (letter >= FirstNumberedKanji)
        return Cvx::Format("0x%04x", GetUnicodeFromLetter(letter));
    static const auto names = [] {
        std::array<const char*, FirstNumberedKanji> byCode = {};
        ForEachNamedRow([&](const CLetterRow& row) { byCode[row.code] = row.name; });
        return byCode;
    }();
    return names[letter];
}

char16_t GetUnicodeFromLetter(Letter letter) {
    return TraitsOf(letter).character;
}

Letter GetLetterFromUnicode(char16_t character) {
    return Tables.letterOfCharacter[character];
}

LetterCase LinguisticLetterCase(Letter letter) {
    switch (TraitsOf(letter).kind) {
        case CLetterRow::Small:
            return LetterCase::Small;
        case CLetterRow::Capital:
            return LetterCase::Capital;
        default:
            return LetterCase::None;
    }
}

Letter OtherCaseLetter(Letter letter) {
    return TraitsOf(letter).otherCase;
}

}  // namespace Tongara
