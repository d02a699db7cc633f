#pragma once

#include <draveth/BlockKind.h>
#include <draveth/Collection.h>

#include "platform/corvix/Flags.h"
#include "platform/corvix/Object.h"
#include "platform/tongara/Language.h"
#include "platform/tongara/LetterSet.h"

#include <cstdint>
#include <string>

namespace Draveth {

/// The letter sets that a language set and each of its items are asked for.
enum class LetterSetKind {
    All = 0,                  ///< Every letter that may occur, punctuation included.
    Alphabet = 1,             ///< Of an item: the letters of its words. Include the apostrophe if words may hold one.
    LeadingPunctuation = 2,   ///< What may stand right before a word.
    TrailingPunctuation = 3,  ///< What may stand right after a word.
    Neutral = 4,              ///< Of an item: letters that spelling ignores. Any letter here turns trigram checks off.
    Subscript = 5,            ///< Of an item: letters that may be lowered.
    Superscript = 6,          ///< Of an item: letters that may be raised.
    Forbidden = Alphabet      ///< Of a language set, which has no alphabet of its own: letters never to be read.
};

enum class LanguageItemFlag : uint32_t {
    Active = 0x01,          ///< A natural language, whose own word forms and punctuation rules apply.
    DictionaryOnly = 0x02,  ///< Readings that the dictionary does not confirm are dropped, and it suggests others.
    RightToLeft = 0x04      ///< Read in the right-to-left pass.
};

/// What tells the valid words of an item from others.
enum class LanguageItemKind {
    NoDictionary = 0,       ///< Nothing but the alphabet.
    BuiltInDictionary = 1,  ///< The engine's dictionary and trigrams for the language, which must be installed.
    NamedDictionary = 2,    ///< The dictionary that GetDictionaryName names.
    RegularExpression = 3   ///< The expression that GetExpression gives.
};

/// One language of a language set.
class ITextLanguageItem : public virtual Cvx::IObject {
public:
    virtual Cvx::CFlags<LanguageItemFlag> GetFlags() const = 0;
    /// Comes back with every word read in this language (ILineText::SetLanguageName).
    virtual std::u16string GetName() const = 0;
    /// The set must stay valid as long as the item.
    virtual const Tongara::CLetterSet& GetLetterSet(LetterSetKind kind) const = 0;
    virtual Tongara::LanguageId GetLanguageId() const = 0;
    virtual LanguageItemKind GetKind() const = 0;
    virtual std::u16string GetDictionaryName() const = 0;
    virtual std::u16string GetExpression() const = 0;
};

enum class TextLanguageFlag : uint32_t {
    NumberModelsOn = 0x02,        ///< Expect numbers, addresses and the like even without an active item.
    NumberModelsOff = 0x04,       ///< Do not expect them even with one. NumberModelsOn wins over this.
    RightToLeft = 0x08,           ///< Lines run from right to left.
    NoMergedGraphemes = 0x10,     ///< Do not look for letters that are joined from several shapes.
    ExtraSuperscriptSigns = 0x20  ///< A raised "-" or "," may follow a word, as in lists of references.
};

/// The languages of a text, with what they have in common.
///
/// The engine works on a copy that it makes by serialising the object. So the class must be registered with the
/// factory, and equal sets must write equal bytes.
class ITextLanguage : public virtual Cvx::IObject {
public:
    virtual Cvx::CFlags<TextLanguageFlag> GetFlags() const = 0;
    /// Asked for All, Forbidden and the two kinds of punctuation. The set must stay valid as long as this object.
    virtual const Tongara::CLetterSet& GetLetterSet(LetterSetKind kind) const = 0;
    virtual const ICollection<ITextLanguageItem>& GetItems() const = 0;
    /// The name of a dictionary of words never to be read, or empty. To allow words, add a NamedDictionary item.
    virtual std::u16string GetProhibitingDictionary() const = 0;
    /// A regular expression for words never to be read, or empty.
    virtual std::u16string GetProhibitingExpression() const = 0;
    /// Stands in for the block's kind when a single character is read.
    virtual BlockKind GetBlockKind() const = 0;
};

}  // namespace Draveth
