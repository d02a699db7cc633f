#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/morphology/DictionaryFormat.h"
#include "platform/tongara/LetterString.h"

namespace Morphology {

/// Collects words, in any order, and writes them as a dictionary file.
class CDictionaryBuilder {
public:
    explicit CDictionaryBuilder(Tongara::LanguageId language) : language(language) {}

    /// The value is 1 to `FullValue`. A word that is added twice keeps the higher one.
    void Add(Tongara::LetterView word, int value = FullValue, WordForm form = WordForm::Alone);
    void Write(const std::string& path);

private:
    class CMinimizer;
    struct CEntry {
        std::string symbols;
        WordForm form;
        uint8_t value;
    };

    const Tongara::LanguageId language;
    /// In the order of their symbols.
    std::vector<Tongara::Letter> letters;
    std::vector<Symbol> symbols = std::vector<Symbol>(Tongara::lettersCount);
    std::vector<CEntry> entries;

    Symbol SymbolOf(Tongara::Letter letter);
};

}  // namespace Morphology
