/*
 * Opens a dictionary file in place and builds the tables that translate between printed letters
 * and the file's symbols. The constructor checks the header and sizes before it lays spans over
 * the mapped bytes. It settles the language before it enters the listed letters, because their
 * case mapping depends on it. Arcs are only checked as they are followed, and ValueAt reads the
 * endings of a node reached that way.
 */
#include "platform/morphology/Dictionary.h"

#include <algorithm>

#include "platform/tongara/CaseMapping.h"

namespace Morphology {

using Tongara::Letter;

CDictionary::CDictionary(std::string filePath, Tongara::LanguageId servedLanguage)
    : path(std::move(filePath)), file(path), language(servedLanguage) {
    const std::span<const uint8_t> bytes = file.Bytes();
    Check(bytes.size() >= sizeof(CDictionaryHeader));
    const auto& header = *reinterpret_cast<const CDictionaryHeader*>(bytes.data());
    Check(header.magic == CDictionaryHeader::Magic && header.version == CDictionaryHeader::CurrentVersion);
    Check(bytes.size() == sizeof header + sizeof(uint32_t) * (size_t{header.letterCount} + header.arcCount));
    Check(header.letterCount <= CArc::MaxSymbol && header.root < header.arcCount);
    Check(Tongara::IsValidLanguageId(static_cast<int>(header.language)));

    const std::span listed(reinterpret_cast<const int32_t*>(&header + 1), header.letterCount);
    arcs = {reinterpret_cast<const CArc*>(listed.data() + listed.size()), header.arcCount};
    // Loops over a node stop at an arc marked as last, so this mark on the final arc keeps them
    // inside the file. The root check above guarantees that there is at least one arc.
    Check(arcs.back().IsLastOfNode());
    root = header.root;

    if (language == 0)
        language = static_cast<Tongara::LanguageId>(header.language);
    letters = Tongara::GetLanguageAlphabet(language);
    for (size_t i = 0; i < listed.size(); i++) {
        if (!Tongara::IsValidLetter(listed[i]))
            Cvx::GenCheck(ERR_DICTIONARY_BAD_LETTER, path, std::to_string(i + 1), std::to_string(listed[i]));
        AddSymbol(static_cast<Symbol>(i + 1), static_cast<Letter>(listed[i]));
    }
}

void CDictionary::RefuseSymbol(const CArc& arc) const {
    const auto byte = reinterpret_cast<const uint8_t*>(&arc) - file.Bytes().data();
    Cvx::GenCheck(ERR_DICTIONARY_BAD_SYMBOL, path, std::to_string(byte), std::to_string(arc.GetSymbol()));
}

int CDictionary::ValueAt(Node node, WordForm form) const {
    // Endings have symbol 0 and come first in a node, so the first letter arc ends the search. A
    // stored value of 250 would come back as 100.
    for (const CArc* arc = &arcs[node]; arc->IsEnding(); arc++) {
        if (arc->Form() == form)
            return std::min(arc->Value(), FullValue);
        if (arc->IsLastOfNode())
            break;
    }
    return 0;
}

void CDictionary::AddSymbol(Symbol symbol, Letter letter) {
    const Letter capital = Tongara::LinguisticUpperCase(letter, language);
    const Letter small = Tongara::LinguisticLowerCase(letter, language);
    symbolLetters[symbol] = letter;
    letters |= {letter, capital, small};
    EditSymbolsOf(letter).same = symbol;
    if (capital != letter) {
        EditSymbolsOf(letter).isSmall = true;
        auto& smallForms = EditSymbolsOf(capital).small;
        // The index is 0 while the first slot is free and 1 after that, so the order of letters in
        // the file decides which small form comes first.
        smallForms[smallForms[0] != 0] = symbol;
    }
    if (small != letter)
        EditSymbolsOf(small).capital = symbol;
}

// The reference holds only until the next call, which may resize the table.
CLetterSymbols& CDictionary::EditSymbolsOf(Letter letter) {
    if (letter >= std::ssize(letterSymbols))
        letterSymbols.resize(letter + 1);
    return letterSymbols[letter];
}

}  // namespace Morphology
