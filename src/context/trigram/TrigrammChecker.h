#pragma once

#include <span>
#include <string>
#include <vector>

#include "context/trigram/TrigramFile.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/morphology/Checker.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {

class CContextVariant;
class ITextLanguageItem;

using Morphology::TrigramKind;

/// Knows which runs of three letters occur in a language. It reads the language's data file in place.
class CTrigrammChecker final : public CUserGraphemesCallback {
public:
    CTrigrammChecker(const std::string& path, LanguageId language);

    /// True when the language has all trigrams of the graphemes, which are given newest first.
    bool CheckPath(int tableIndex, std::span<const Grapheme> graphemes) const;
    /// Counts the variant's `trigramMisses`. `repair` also narrows its letters; `useMiddleTable` ignores where in the
    /// word a trigram stands.
    void CheckWord(CContextVariant& variant, const CLetterSet& ignoredLetters, bool repair, bool useMiddleTable) const;

    LanguageId Language() const { return language; }
    const CTrigramFileHeader& Header() const { return file.Get<CTrigramFileHeader>(file.GetRoot()); }
    /// The letters that have a code.
    const CLetterSet& Alphabet() const { return alphabet; }
    Repr CodeOf(Letter letter) const { return letterCodes[letter]; }
    bool HasTrigram(TrigramKind kind, Repr a, Repr b, Repr c) const {
        const int bit = TrigramBit(codeCount, a, b, c);
        return tables[static_cast<int>(kind)][bit / 8] >> bit % 8 & 1;
    }

    void OnUserGraphemesChanged() override;

private:
    const LanguageId language;
    const CMappedBase file;
    int codeCount = 0;
    std::array<const uint8_t*, 3> tables{};
    std::span<const Repr> letterCodes;
    CLetterSet alphabet;
    std::span<const CFileUInt16> graphemeTable;
    const Repr* pool = nullptr;
    /// From the first user grapheme on; empty for one without a string.
    std::vector<std::basic_string<Repr>> userStrings;

    void Require(bool condition, const Cvx::CError& error) const;
    void CheckHeader(const CTrigramFileHeader& header) const;
    void LoadTrigramTables(const CTrigramFileHeader& header);
    void LoadLetterTable(const CTrigramFileHeader& header);
    void LoadGraphemeTable(const CTrigramFileHeader& header);
    /// Ends with a 0; null when the grapheme has none.
    const Repr* StringOf(Grapheme grapheme) const;
};

/// The one checker of a language, made on first demand. Its data file must have been prepared.
CTrigrammChecker& GetTrigrammChecker(LanguageId language);
/// Null when the item has no trigrams.
CTrigrammChecker* GetTrigrammCheckerForItem(const ITextLanguageItem& item);
void DropTrigrammCheckers();

/// Compiles the trigram data of every language with a dictionary where it is missing or stale, and loads it.
void PrepareTrigramData();

}  // namespace Draveth
