#pragma once

#include <draveth/TextLanguage.h>
#include <draveth/TextType.h>

#include <array>
#include <span>

#include "client/objects/Collection.h"
#include "platform/tongara/Language.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth::Client {

/// A letter set for each `LetterSetKind`.
class CLetterSets {
public:
    CLetterSet& operator[](LetterSetKind kind) { return sets.at(static_cast<size_t>(kind)); }
    const CLetterSet& operator[](LetterSetKind kind) const { return sets.at(static_cast<size_t>(kind)); }
    void Serialize(Cvx::CArchive& archive);

private:
    std::array<CLetterSet, 7> sets;
};

/// One language of a set. The fields are those that `ITextLanguageItem` describes.
class CTextLanguageItem final : public ITextLanguageItem {
public:
    Cvx::CFlags<LanguageItemFlag> flags;
    std::u16string name;
    CLetterSets letters;
    LanguageId language = 0;
    LanguageItemKind kind = LanguageItemKind::NoDictionary;
    std::u16string dictionaryName;
    std::u16string expression;

    /// A natural language with its alphabet and punctuation, and its dictionary if that is installed.
    static Cvx::CPtr<CTextLanguageItem> Standard(LanguageId language, TextType textType);

    void Serialize(Cvx::CArchive& archive) override;
    Cvx::CFlags<LanguageItemFlag> GetFlags() const override { return flags; }
    std::u16string GetName() const override { return name; }
    const CLetterSet& GetLetterSet(LetterSetKind which) const override { return letters[which]; }
    int16_t GetLanguageId() const override { return language; }
    LanguageItemKind GetKind() const override { return kind; }
    std::u16string GetDictionaryName() const override { return dictionaryName; }
    std::u16string GetExpression() const override { return expression; }
};

/// A ready language set. The fields are those that `ITextLanguage` describes.
class CTextLanguage final : public ITextLanguage {
public:
    Cvx::CFlags<TextLanguageFlag> flags;
    CLetterSets letters;
    std::u16string prohibitingDictionary;
    std::u16string prohibitingExpression;
    BlockKind blockKind = BlockKind::Text;

    /// Adds the item, and its letters and punctuation to those of the set. The first item gives the direction.
    void Add(Cvx::CPtr<CTextLanguageItem> item);

    void Serialize(Cvx::CArchive& archive) override;
    Cvx::CFlags<TextLanguageFlag> GetFlags() const override { return flags; }
    const CLetterSet& GetLetterSet(LetterSetKind which) const override { return letters[which]; }
    const ICollection<ITextLanguageItem>& GetItems() const override { return items; }
    std::u16string GetProhibitingDictionary() const override { return prohibitingDictionary; }
    std::u16string GetProhibitingExpression() const override { return prohibitingExpression; }
    BlockKind GetBlockKind() const override { return blockKind; }

private:
    CCollection<ITextLanguageItem, Cvx::CPtr<CTextLanguageItem>> items;
};

/// The names of the languages that can be read, in alphabetical order.
std::vector<std::string> ReadableLanguages();

/// The readable language of that name, in any letter case; raises an error for any other name.
LanguageId FindReadableLanguage(std::string_view name);

}  // namespace Draveth::Client
