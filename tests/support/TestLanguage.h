/*
 * Text languages held in memory, whose public fields are what the interface's getters return, so a
 * test sets a field and the code under test sees it. CTestLanguage makes one CTestLanguageItem for
 * each language id and joins their letters with digits and punctuation into its own full set. That
 * happens once, in the constructor: letters changed in an item later do not reach the language's
 * set, and a test that needs them there must change both.
 */
#pragma once

#include <array>

#include "platform/tongara/LetterSet.h"
#include "support/ClientFakes.h"

namespace Draveth::Testing {

/// A language with its alphabet and the apostrophe, and no dictionary. A test changes what it needs.
struct CTestLanguageItem final : ITextLanguageItem {
    LanguageId language;
    Cvx::CFlags<LanguageItemFlag> flags = LanguageItemFlag::Active;
    LanguageItemKind kind = LanguageItemKind::NoDictionary;
    std::u16string dictionaryName;
    std::u16string expression;
    // Indexed by the value of LetterSetKind, which must therefore stay below 7. Only the All and
    // Alphabet sets are filled by the constructor.
    std::array<CLetterSet, 7> letters;

    explicit CTestLanguageItem(LanguageId language) : language(language) {
        AddRef();  // The test owns the item, so no counted reference to it may free it.
        // Both sets start out equal but are separate copies, so changing one leaves the other as
        // it was.
        Letters(LetterSetKind::All) = Letters(LetterSetKind::Alphabet) =
            Tongara::GetLanguageAlphabet(language) | CLetterSet("'");
    }
    // A copy starts a count of its own, which must not free it either.
    CTestLanguageItem(const CTestLanguageItem& other)
        : Cvx::IObject(),
          ITextLanguageItem(),
          language(other.language),
          flags(other.flags),
          kind(other.kind),
          dictionaryName(other.dictionaryName),
          expression(other.expression),
          letters(other.letters) {
        AddRef();
    }
    // Gives a test write access to the very element that GetLetterSet returns.
    CLetterSet& Letters(LetterSetKind setKind) { return letters[static_cast<size_t>(setKind)]; }

    Cvx::CFlags<LanguageItemFlag> GetFlags() const override { return flags; }
    std::u16string GetName() const override { return u"Test"; }
    const CLetterSet& GetLetterSet(LetterSetKind setKind) const override {
        return letters[static_cast<size_t>(setKind)];
    }
    LanguageId GetLanguageId() const override { return language; }
    LanguageItemKind GetKind() const override { return kind; }
    std::u16string GetDictionaryName() const override { return dictionaryName; }
    std::u16string GetExpression() const override { return expression; }
};

/// A set of such languages with digits and the usual punctuation.
struct CTestLanguage final : ITextLanguage {
    CFakeCollection<ITextLanguageItem, CTestLanguageItem> languages;
    Cvx::CFlags<TextLanguageFlag> flags;
    std::u16string prohibitingDictionary;
    std::u16string prohibitingExpression;
    std::array<CLetterSet, 7> letters;

    // Without arguments the language has English as its one item; an empty list leaves only
    // digits, punctuation and signs in the full set.
    explicit CTestLanguage(std::vector<LanguageId> ids = {"English"_language}) {
        // Quotes and dashes stand in both the leading and the trailing set, since they can open a
        // word as well as close it.
        Letters(LetterSetKind::LeadingPunctuation) = CLetterSet("( [ \" ' - -- blt");
        Letters(LetterSetKind::TrailingPunctuation) = CLetterSet(") ] \" ' - -- . , : ; ! ?");
        // A reference into `letters`, so the unions below change the stored set itself. The
        // punctuation sets have to be filled before they are joined here.
        CLetterSet& all = Letters(LetterSetKind::All);
        all = Letters(LetterSetKind::LeadingPunctuation) | Letters(LetterSetKind::TrailingPunctuation) |
              Tongara::DigitLetters | CLetterSet("$ % & * + / \\ = @ # _ ~ dg");
        for (LanguageId id : ids)
            all |= languages.items.emplace_back(id).Letters(LetterSetKind::All);
    }
    // Changes made through this reference show in GetItems, which returns the same collection.
    CTestLanguageItem& Item(int index = 0) { return languages.items.at(index); }
    CLetterSet& Letters(LetterSetKind kind) { return letters[static_cast<size_t>(kind)]; }

    Cvx::CFlags<TextLanguageFlag> GetFlags() const override { return flags; }
    const CLetterSet& GetLetterSet(LetterSetKind kind) const override { return letters[static_cast<size_t>(kind)]; }
    const ICollection<ITextLanguageItem>& GetItems() const override { return languages; }
    std::u16string GetProhibitingDictionary() const override { return prohibitingDictionary; }
    std::u16string GetProhibitingExpression() const override { return prohibitingExpression; }
    BlockKind GetBlockKind() const override { return BlockKind::Text; }
};

}  // namespace Draveth::Testing
