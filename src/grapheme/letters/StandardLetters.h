#pragma once

#include <array>
#include <string>
#include <string_view>

#include "grapheme/letters/LanguageIdSet.h"
#include "platform/corvix/UnicodeSet.h"
#include "platform/tongara/LetterSet.h"

// The letters, letter sets and languages that several parts of the engine share.
namespace Draveth {

inline constexpr Letter LetterUnknown = "UNKNOWN"_letter;
inline constexpr Letter LetterNewLine = "NewLine"_letter;
/// The hyphen that carries a word over to the next line.
inline constexpr Letter LetterCarry = "CARRY"_letter;
inline constexpr Letter LetterHyphen = "-"_letter;
inline constexpr Letter LetterPlus = "+"_letter;
inline constexpr Letter LetterPeriod = "."_letter;
inline constexpr Letter LetterComma = ","_letter;
inline constexpr Letter LetterApostrophe = "'"_letter;
inline constexpr Letter LetterLeftParenthesis = "("_letter;
inline constexpr Letter LetterRightParenthesis = ")"_letter;
inline constexpr Letter LetterSmallL = "l"_letter;
inline constexpr Letter LetterCapitalI = "I"_letter;
inline constexpr Letter LetterDigitOne = "1"_letter;
inline constexpr Letter LetterSlash = "/"_letter;
inline constexpr Letter LetterBackslash = "\\"_letter;
inline constexpr Letter LetterDash = "--"_letter;
inline constexpr Letter LetterUnderscore = "_"_letter;
inline constexpr Letter LetterTrademark = "TM"_letter;
inline constexpr Letter LetterPercent = "%"_letter;
inline constexpr Letter LetterAt = "@"_letter;
inline constexpr Letter LetterColon = ":"_letter;
inline constexpr Letter LetterQuote = "\""_letter;
inline constexpr Letter LetterAmpersand = "&"_letter;
inline constexpr Letter LetterF1 = "f1"_letter;
inline constexpr Letter LetterDigitZero = "0"_letter;
inline constexpr Letter LetterBullet = "blt"_letter;

inline constexpr LanguageId LanguageEnglishUnitedStates = "EnglishUnitedStates"_language;
inline constexpr LanguageId LanguageEnglishUnitedKingdom = "EnglishUnitedKingdom"_language;
inline constexpr LanguageId LanguageEstonian = "Estonian"_language;
inline constexpr LanguageId LanguageFrench = "French"_language;
inline constexpr LanguageId LanguageGerman = "German"_language;
inline constexpr LanguageId LanguageGreek = "Greek"_language;
inline constexpr LanguageId LanguageItalian = "Italian"_language;
inline constexpr LanguageId LanguageRussian = "Russian"_language;
inline constexpr LanguageId LanguageSpanish = "Spanish"_language;
inline constexpr LanguageId LanguageUkrainian = "Ukrainian"_language;
inline constexpr LanguageId LanguageUser = "User"_language;

extern const CLanguageIdSet RomanceGroupLanguages;

// Of all scripts.
extern const CLetterSet VowelLetters;
extern const CLetterSet ConsonantLetters;

// The plain letters of each script.
extern const CLetterSet LatinLetters;
extern const CLetterSet CyrillicLetters;
extern const CLetterSet GreekLetters;
extern const CLetterSet ArmenianLetters;
extern const CLetterSet HebrewLetters;

extern const CLetterSet AllDigitsLetters;
extern const CLetterSet Digits2456789Letters;
extern const CLetterSet Digits01234579Letters;
extern const CLetterSet DigitsPeriodCommaColonLetters;
extern const CLetterSet LatinDigitsPercentLetters;
extern const CLetterSet LatinDigitsUnderscoreLetters;
extern const CLetterSet NotSmallNotDigitLetters;

extern const CLetterSet ZeroLikeLetters;
extern const CLetterSet CyrillicILetters;
extern const CLetterSet CyrillicShortILetters;
extern const CLetterSet OTildeLetters;

extern const CLetterSet SlashDashPlusLetters;
extern const CLetterSet SlashDashPlusCarryLetters;
extern const CLetterSet HyphenCommaLetters;
extern const CLetterSet PeriodCommaColonLetters;
extern const CLetterSet CommaPeriodUnderscoreQuoteLetters;
/// What leaders and rules are typed with.
extern const CLetterSet FillerLetters;
extern const CLetterSet StarLetters;
/// Small marks at the top of the line.
extern const CLetterSet MarkLetters;
/// Bullets of every shape.
extern const CLetterSet SymbolLetters;

/// Letters that stand for no printed character of their own.
extern const CLetterSet ServiceLetters;
extern const CLetterSet ControlCodeLetters;
extern const CLetterSet EmptyLetters;

/// The bits of an index into `CaseMaskLetters`.
namespace CaseMask {
enum : int { Caseless = 0x1, Small = 0x2, Capital = 0x4, Title = 0x8 };

constexpr int Of(LetterCase letterCase) {
    return 1 << static_cast<int>(letterCase);
}
}  // namespace CaseMask

/// For each mask, the valid letters whose case is in it.
extern const std::array<CLetterSet, 16> CaseMaskLetters;

constexpr LanguageId GetDefaultEnglish() {
    return Tongara::GetUserDefaultLanguage() == LanguageEnglishUnitedKingdom ? LanguageEnglishUnitedKingdom
                                                                             : LanguageEnglishUnitedStates;
}

/// The letter must be a digit.
int DigitValue(Letter letter);
Letter DigitLetter(int value);

/// The smallest member above the letter, or -1; -1 asks for the first member.
int NextLetterInSet(const CLetterSet& letters, int letter);

Cvx::CUnicodeSet LetterSetToUnicodeSet(const CLetterSet& letters);
/// Every character must have a letter.
CLetterSet UnicodeSetToLetterSet(const Cvx::CUnicodeSet& characters);

/// The text in the code page of the letters' names; false, with the result emptied, when a character has no place in
/// it.
bool UnicodeTextToLetterChars(std::u16string_view text, std::string& chars);

}  // namespace Draveth
