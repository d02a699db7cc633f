/*
 * Follows spellings through the dictionaries letter by letter and puts a value on what has been
 * read. Step turns one cursor into none, one or several, because a letter may continue a listed
 * word, close a part of a compound or belong to a number. Each new part starts at a dictionary
 * root and carries a value limit, so a compound is worth no more than its weakest part or joint
 * allows. Value and IsWordEnd then judge a cursor without moving it.
 */
#include "platform/morphology/WordWalker.h"

#include <algorithm>

namespace Morphology {

using Tongara::Letter;

namespace {

// A compound is worth less than a listed word, and much less when its joint may well be a misread letter.
constexpr int HyphenatedValue = 90;
constexpr int SlashedValue = 50;
constexpr int JoinedToNumberValue = 30;
constexpr int ShortestPartAtNumber = 3;

// Only a familiar name is recognised without its capital.
constexpr int ShortestLoweredName = 4;
constexpr int LeastLoweredNameValue = 60;
constexpr int LoweredNameValue = 15;

// Lengths are counted only up to 4, the greatest that a rule asks for. Longer parts then do not
// differ by length, and equal cursors can be merged.
constexpr int LongestCountedPart = std::max(ShortestPartAtNumber, ShortestLoweredName);

}  // namespace

void RemoveDuplicates(CCursors& cursors) {
    std::sort(cursors.begin(), cursors.end());
    // std::unique drops only neighbours that are equal, so the sort has to come first.
    cursors.erase(std::unique(cursors.begin(), cursors.end()), cursors.end());
}

CWordWalker::CWordWalker(std::span<const IContextLanguage* const> contextLanguages, Compounds compounds,
                         bool findsLoweredNames)
    : isMixed(compounds == Compounds::Mixed), findsLoweredNames(findsLoweredNames) {
    for (const IContextLanguage* language : contextLanguages)
        if (const CDictionary* dictionary = language->GetDictionary())
            languages.push_back({dictionary, &language->GetNeutralLetters()});
    // Cursors keep the language as a uint8_t index into this list, and the loop in Start counts
    // with the same type.
    CVX_ASSERT(languages.size() <= UINT8_MAX);
}

CCursors CWordWalker::Start() const {
    CCursors cursors;
    for (uint8_t language = 0; language < languages.size(); language++)
        cursors.push_back({.node = languages[language].dictionary->Root(), .language = language});
    return cursors;
}

void CWordWalker::Step(const CCursor& from, Letter letter, CCursors& to) const {
    // Tested first, so a letter that is neutral in this language never acts as a separator or a
    // digit for its cursors.
    if (letter == CarryLetter || languages[from.language].neutralLetters->Has(letter))
        return to.push_back(from);
    // Not exclusive with the steps below: a hyphen or a digit may belong to a listed word and also
    // join two parts, and both readings are kept.
    if (!from.isInNumber)
        StepInWord(from, letter, to);
    if (IsSeparator(letter))
        StepOverSeparator(from, letter, to);
    else if (isMixed && Tongara::DigitLetters.Has(letter))
        StepOverDigit(from, letter, to);
    else if (from.isInNumber && !from.mayBeLetters)
        StepOutOfNumber(from, letter, to);
}

int CWordWalker::Value(const CCursor& cursor, WordForm form) const {
    // Numbers alone are not words: "12-34" is worth 0, while a number after a word part counts. A
    // compound has no form of its own after a hyphen, since PartValue already lets its last part
    // use that form.
    if ((cursor.isInNumber && !cursor.hasWordPart) || (cursor.isCompound && form == WordForm::AfterHyphen))
        return 0;
    if (cursor.casings != CCursor::LoweredName)
        return PartValue(cursor, form);
    // A name without its capital needs four counted letters and a listed value of 60. It is then
    // worth 15, however high the listed value is.
    const bool isFamiliar = cursor.partLength >= ShortestLoweredName &&
                            DictionaryOf(cursor).ValueAt(cursor.node, form) >= LeastLoweredNameValue;
    return isFamiliar ? LoweredNameValue : 0;
}

bool CWordWalker::IsWordEnd(const CCursor& cursor) const {
    if (!cursor.isInNumber && !DictionaryOf(cursor).IsWordEnd(cursor.node))
        return false;
    for (int form = 0; form < WordFormCount; form++)
        if (Value(cursor, static_cast<WordForm>(form)) > 0)
            return true;
    return false;
}

Tongara::CLetterSet CWordWalker::Letters() const {
    Tongara::CLetterSet letters;
    for (const CLanguage& language : languages)
        letters |= language.dictionary->GetLetters();
    return letters;
}

void CWordWalker::StepInWord(const CCursor& from, Letter letter, CCursors& to) const {
    const CDictionary& dictionary = DictionaryOf(from);
    const CLetterSymbols symbols = dictionary.SymbolsOf(letter);
    // Letters passed over as neutral do not raise partLength, so the first real letter after them
    // still starts the part.
    const bool startsPart = from.partLength == 0;
    const bool startsWord = startsPart && !from.isCompound;

    const auto follow = [&](Symbol symbol, int casings, bool isListedCapital) {
        // Symbol 0 stands for no symbol, and casings 0 means that no way of setting the part fits
        // the letters any more.
        if (symbol == 0 || casings == 0)
            return;
        if (const std::optional<Node> target = dictionary.Follow(from.node, symbol)) {
            CCursor& next = to.emplace_back(from);
            next.node = *target;
            next.casings = static_cast<uint8_t>(casings);
            next.partLength = static_cast<uint8_t>(std::min(from.partLength + 1, LongestCountedPart));
            next.isProperName |= startsWord && isListedCapital;
        }
    };
    // Each letter narrows the casings. For a listed "the", "THE" starts with both, and the H
    // leaves only Capitals. In "ThE" the small h leaves only Usual, so the E leaves nothing and
    // the reading ends.
    const int casings = startsPart ? CCursor::Usual | CCursor::Capitals : from.casings;
    follow(symbols.same, symbols.isSmall ? casings & ~CCursor::Capitals : casings,
           startsWord && Tongara::LinguisticCapitalLetters.Has(letter));
    for (Symbol small : symbols.small)
        follow(small, startsPart ? casings : casings & CCursor::Capitals, false);
    if (startsWord && findsLoweredNames)
        follow(symbols.capital, CCursor::LoweredName, true);
}

void CWordWalker::StepOverSeparator(const CCursor& from, Letter separator, CCursors& to) const {
    int value = PartValue(from, WordForm::Alone);
    if (separator == "-"_letter)
        value = std::max(value, PartValue(from, WordForm::BeforeHyphen));
    // PartValue is already held to the cursor's limit, so the lowest value so far is passed on. A
    // part worth 100 before a slash limits the rest to 50; one worth 70 before a hyphen limits it
    // to 70.
    value = std::min(value, separator == "-"_letter || separator == "--"_letter ? HyphenatedValue : SlashedValue);
    if (value == 0)
        return;
    for (int language = 0; language < languages.size(); language++)
        if (isMixed || language == from.language)
            to.push_back(NextPart(from, language, value));
}

void CWordWalker::StepOverDigit(const CCursor& from, Letter digit, CCursors& to) const {
    CCursor number = from;
    // Digits that touch a word close it as a part, which needs at least three letters and a value
    // as a word alone. At the start, or just after a separator, the number takes over the cursor
    // as it is.
    if (!from.isInNumber && from.partLength > 0) {
        const int value = from.partLength >= ShortestPartAtNumber ? PartValue(from, WordForm::Alone) : 0;
        if (value == 0)
            return;
        number = NextPart(from, from.language, std::min(value, JoinedToNumberValue));
        number.followsWord = true;
    }
    // Holds only while each digit is 0 or 1: true through "101", false for good once "12" is read.
    number.mayBeLetters = (!from.isInNumber || from.mayBeLetters) && (digit == "0"_letter || digit == "1"_letter);
    number.isInNumber = true;
    to.push_back(number);
}

void CWordWalker::StepOutOfNumber(const CCursor& from, Letter letter, CCursors& to) const {
    for (int language = 0; language < languages.size(); language++) {
        // The new part is not a result in itself: only the cursors that StepInWord makes from it
        // are added. It is worth nothing before its third letter, so "12ab" is no word yet.
        CCursor part = NextPart(from, language, std::min<int>(from.valueLimit, JoinedToNumberValue));
        part.followsNumber = true;
        StepInWord(part, letter, to);
    }
}

// What is not named here falls back to its default, so casings, length and number flags start
// clean. Whether the whole is a proper name is settled by its first part and carried on.
CCursor CWordWalker::NextPart(const CCursor& previous, int language, int valueLimit) const {
    return {.node = languages[language].dictionary->Root(),
            .language = static_cast<uint8_t>(language),
            .valueLimit = static_cast<uint8_t>(valueLimit),
            .isProperName = previous.isProperName,
            .isCompound = true,
            .hasWordPart = previous.hasWordPart || !previous.isInNumber};
}

/// The worth of the current part, together with all before it, when it ends here and is set in a regular case.
int CWordWalker::PartValue(const CCursor& cursor, WordForm form) const {
    // A number has no dictionary value and passes on its limit. After a word, one of only ones and
    // zeros is worth 0: "abc10" is refused, and "abc12" can be worth up to 30.
    if (cursor.isInNumber)
        return form == WordForm::Alone && !(cursor.followsWord && cursor.mayBeLetters) ? cursor.valueLimit : 0;
    if (cursor.casings == CCursor::LoweredName || (cursor.followsNumber && cursor.partLength < ShortestPartAtNumber))
        return 0;
    const CDictionary& dictionary = DictionaryOf(cursor);
    int value = dictionary.ValueAt(cursor.node, form);
    if (cursor.isCompound && form == WordForm::Alone)
        value = std::max(value, dictionary.ValueAt(cursor.node, WordForm::AfterHyphen));
    return std::min<int>(value, cursor.valueLimit);
}

}  // namespace Morphology
