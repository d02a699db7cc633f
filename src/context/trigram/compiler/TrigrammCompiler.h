#pragma once

#include <set>

#include "context/spelling/MorphologyHolder.h"
#include "context/trigram/compiler/TrigrammTable.h"
#include "grapheme/GridToReprTable.h"
#include "platform/morphology/Dictionary.h"

namespace Draveth {

/// Makes the data file of a language from the words of its dictionary. A compiler serves once.
class CTrigrammCompiler final : private Morphology::ITrigrammGeneratorCallback, private CParlexMorphologyHolder {
public:
    /// The language must have a dictionary.
    explicit CTrigrammCompiler(LanguageId language);

    void Compile(const std::string& path);

private:
    /// The trigrams of one place in a word.
    struct CPlace {
        std::vector<CTrigramm> trigrams;
        CTrigrammTable table;
    };

    const Cvx::CPtr<const Morphology::CDictionary> dictionary;
    const LanguageId language;
    std::array<CPlace, 3> places;

    Cvx::CUnicodeSet trigramCharacters;
    Cvx::CUnicodeSet languageLetters;
    Cvx::CUnicodeSet punctuation;
    CLetterSubstitutions letterSubstitutions;
    CLetterToReprTable letterReprs;
    CReprSubstitutions reprs;
    ReprStringPool pool;
    CGridToReprTable graphemeReprs{pool};

    /// Representations that behave alike share a code in the file.
    std::array<Repr, MaxReprCount> codeOfRepr{};
    std::vector<Repr> firstReprOfCode;

    CTrigrammTable& Table(Morphology::TrigramKind kind) { return places[static_cast<int>(kind)].table; }
    Cvx::CUnicodeSet AllCharacters() const;

    void OnTrigram(Morphology::TrigramKind kind, LetterView letters) override;
    void BuildCharacterSets();
    void BuildLanguageLetters();
    void BuildGraphemeTable();
    std::set<std::string> ReadingsOf(Grapheme grapheme) const;
    std::string JoinReadings(const std::set<std::string>& readings);
    void BuildTables();
    void AddFixedFamilies();
    void AssignCodes();

    void WriteFile(const std::string& path);
    BlockOffset WritePool(CMappedBase& file) const;
    BlockOffset WriteGraphemeTable(CMappedBase& file) const;
    BlockOffset WriteTrigramTable(CMappedBase& file, const CTrigrammTable& table) const;
    BlockOffset WriteLetterTable(CMappedBase& file) const;
};

/// Leaves a file that is up to date alone.
void CompileTrigramFileIfNeeded(LanguageId language);

}  // namespace Draveth
