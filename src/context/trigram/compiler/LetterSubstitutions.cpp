/*
 * Builds a one-way relation from each character to those that may replace it, held as one set per
 * original. Build feeds it from code point round trips, case pairs and conversions, and all of
 * these go through Add, which closes the relation at once. Readers therefore find indirect
 * substitutes with a single row lookup.
 */
#include "context/trigram/compiler/LetterSubstitutions.h"

#include "context/trigram/LetterForms.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {

using Tongara::GetLetterFromUnicode;
using Tongara::GetUnicodeFromLetter;

void CLetterSubstitutions::Build(const Cvx::CUnicodeSet& characters, LanguageId language) {
    for (char16_t character : characters) {
        if (const Letter letter = GetLetterFromUnicode(character); !ServiceLetters.Has(letter))
            Add(character, GetUnicodeFromLetter(letter));
        AddCasePairs(character, characters, language);
        AddConversions(character, characters, language);
    }
}

void CLetterSubstitutions::Add(char16_t original, char16_t substitute) {
    if (IsSubstitute(original, substitute))
        return;
    // A copy is needed, as the loop may change the substitute's own row when the two already form
    // a cycle.
    Cvx::CUnicodeSet gained = GetRow(substitute);
    gained.insert(substitute);
    rows.try_emplace(original);
    for (auto& [character, row] : rows) {
        // Rows that reach the original gain the same characters. With A to B present, adding B to
        // C gives B {C} and A {B, C}. Adding C to A then leaves each of the three with the other
        // two, its own entry erased.
        if (character == original || row.contains(original)) {
            row.insert(gained.begin(), gained.end());
            row.erase(character);
        }
    }
}

void CLetterSubstitutions::AddClass(const Cvx::CUnicodeSet& characters) {
    for (char16_t character : characters) {
        // Linking through the first character is enough, since Add completes the other pairs: for
        // {a, b, c}, a to c also gives b to c.
        Add(*characters.begin(), character);
        Add(character, *characters.begin());
    }
}

bool CLetterSubstitutions::IsSubstitute(char16_t original, char16_t substitute) const {
    return original == substitute || GetRow(original).contains(substitute);
}

const Cvx::CUnicodeSet& CLetterSubstitutions::GetRow(char16_t original) const {
    static const Cvx::CUnicodeSet none;
    const auto row = rows.find(original);
    return row == rows.end() ? none : row->second;
}

void CLetterSubstitutions::Collect(Cvx::CUnicodeSet& characters) const {
    // The loop runs over a copy because the set grows meanwhile. One pass suffices, as the rows
    // are already transitive.
    for (char16_t character : Cvx::CUnicodeSet(characters))
        characters.insert(GetRow(character).begin(), GetRow(character).end());
}

void CLetterSubstitutions::AddCasePairs(char16_t character, const Cvx::CUnicodeSet& characters, LanguageId language) {
    const Letter letter = GetLetterFromUnicode(character);
    // Only later characters are compared, as AddClass covers both directions of a pair.
    for (auto other = characters.upper_bound(character); other != characters.end(); ++other)
        for (Tongara::WordPosition position : Tongara::AllWordPositions)
            if (Tongara::LinguisticCaseDifferenceOnly(letter, GetLetterFromUnicode(*other), language, position))
                AddClass({character, *other});
}

void CLetterSubstitutions::AddConversions(char16_t character, const Cvx::CUnicodeSet& characters, LanguageId language) {
    for (Tongara::WordPosition position : Tongara::AllWordPositions) {
        ForEachConversion(GetLetterFromUnicode(character), language, position, [&](LetterView converted) {
            CVX_ASSERT(!converted.empty());
            // A conversion to several letters cannot replace a single character, so it is passed
            // over.
            if (const char16_t substitute = GetUnicodeFromLetter(converted[0]);
                converted.size() == 1 && substitute != 0) {
                CVX_ASSERT(characters.contains(substitute));
                Add(character, substitute);
            }
        });
    }
}

}  // namespace Draveth
