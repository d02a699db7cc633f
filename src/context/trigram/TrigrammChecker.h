#pragma once

#include <span>

#include "grapheme/Grapheme.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {

class CContextVariant;
class ITextLanguageItem;

/// Knows which runs of three letters occur in a language.
class CTrigrammChecker {
public:
    /// True when the language has all trigrams of the graphemes, which are given newest first.
    bool CheckPath(int tableIndex, std::span<const Grapheme> graphemes) const;
    /// Counts the variant's `trigramMisses`. `repair` also narrows its letters; `useMiddleTable` ignores where in the
    /// word a trigram stands.
    void CheckWord(CContextVariant& variant, const CLetterSet& ignoredLetters, bool repair, bool useMiddleTable) const;
};

/// Compiles the trigram data of every language with a dictionary where it is missing or stale, and loads it.
void PrepareTrigramData();

/// Null when the item has no trigrams.
CTrigrammChecker* GetTrigrammCheckerForItem(const ITextLanguageItem& item);

}  // namespace Draveth
