#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/corvix/File.h"
#include "platform/corvix/Object.h"
#include "platform/morphology/DictionaryFormat.h"
#include "platform/tongara/Language.h"
#include "platform/tongara/LetterSet.h"

namespace Morphology {

/// The symbols that a printed letter may stand for; 0 where there is none.
struct CLetterSymbols {
    Symbol same = 0;
    /// Of a capital. The second is the form for the end of a word, where that differs.
    std::array<Symbol, 2> small{};
    /// Of a small letter.
    Symbol capital = 0;
    /// The letter has no place in a word that is set in capitals.
    bool isSmall = false;
};

/// A dictionary file, mapped into memory. Words are listed in their usual case.
class CDictionary : public Cvx::IObject {
public:
    /// `language` is the one that it is to serve; 0 for the one that it was made for.
    explicit CDictionary(std::string path, Tongara::LanguageId language = 0);

    const std::string& GetFileName() const { return path; }
    Tongara::LanguageId GetLanguageId() const { return language; }
    /// The language's alphabet and whatever else its words hold, in both cases.
    const Tongara::CLetterSet& GetLetters() const { return letters; }

    Tongara::Letter LetterOf(Symbol symbol) const { return symbolLetters[symbol]; }
    CLetterSymbols SymbolsOf(Tongara::Letter letter) const {
        return static_cast<size_t>(letter) < letterSymbols.size() ? letterSymbols[letter] : CLetterSymbols();
    }

    Node Root() const { return root; }
    std::optional<Node> Follow(Node node, Symbol symbol) const {
        for (const CArc* arc = &arcs[node];; arc++) {
            if (arc->GetSymbol() == symbol)
                return TargetOf(*arc, node);
            if (arc->GetSymbol() > symbol || arc->IsLastOfNode())
                return std::nullopt;
        }
    }
    /// The value of the word that ends at the node in this form, or 0.
    int ValueAt(Node node, WordForm form) const;
    bool IsWordEnd(Node node) const { return arcs[node].IsEnding(); }

    /// Calls `visit(symbol, target)` for each letter that leads on from the node.
    template <class Visitor>
    void ForEachLetter(Node node, Visitor visit) const {
        for (const CArc* arc = &arcs[node];; arc++) {
            if (!arc->IsEnding()) {
                // A look-up never follows a symbol beyond the list, but a walk would take it for a letter.
                if (symbolLetters[arc->GetSymbol()] == 0) [[unlikely]]
                    RefuseSymbol(*arc);
                visit(arc->GetSymbol(), TargetOf(*arc, node));
            }
            if (arc->IsLastOfNode())
                return;
        }
    }
    template <class Visitor>
    void ForEachNode(Visitor visit) const {
        for (Node node = 0; node < arcs.size(); node++)
            if (node == 0 || arcs[node - 1].IsLastOfNode())
                visit(node);
    }

private:
    const std::string path;
    const Cvx::CMappedFile file;
    Tongara::LanguageId language;
    std::span<const CArc> arcs;
    Node root = 0;
    Tongara::CLetterSet letters;
    std::array<Tongara::Letter, CArc::MaxSymbol + 1> symbolLetters{};
    std::vector<CLetterSymbols> letterSymbols;

    void AddSymbol(Symbol symbol, Tongara::Letter letter);
    CLetterSymbols& EditSymbolsOf(Tongara::Letter letter);
    void Check(bool condition) const {
        if (!condition) [[unlikely]]
            Cvx::GenCheck(ERR_DICTIONARY_CORRUPTED, path);
    }
    [[noreturn, gnu::cold]] void RefuseSymbol(const CArc& arc) const;
    // Arcs are checked as they are followed, so that opening need not touch the whole file.
    Node TargetOf(CArc arc, Node from) const {
        Check(arc.Target() < from);
        return arc.Target();
    }
};

}  // namespace Morphology
