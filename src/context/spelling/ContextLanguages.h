/*
 * Gives the morphology code one interface to a dictionary and its neutral letters, whether these
 * come from a language item or are handed over separately. The first class asks its item anew at
 * each call, while the second answers from what it holds itself.
 */
#pragma once

#include <string>

#include "platform/morphology/ContextLanguage.h"
#include "platform/morphology/Dictionary.h"

#include <draveth/TextLanguage.h>

namespace Draveth {

/// The dictionary of a language item, which it keeps alive.
class CContextLanguageOverBaseLanguage : public Morphology::IContextLanguage {
public:
    explicit CContextLanguageOverBaseLanguage(const ITextLanguageItem& item);

    std::u16string GetName() const override { return item->GetName(); }
    bool HasFewWords() const override { return false; }
    // May be null: the constructor sets a dictionary only for built-in and named kinds.
    const Morphology::CDictionary* GetDictionary() const override { return dictionary.Ptr(); }
    const CLetterSet& GetNeutralLetters() const override { return item->GetLetterSet(LetterSetKind::Neutral); }

private:
    // Held for as long as this object lives, because the neutral letters are returned by reference
    // from the item.
    Cvx::CPtr<const ITextLanguageItem> item;
    Cvx::CPtr<const Morphology::CDictionary> dictionary;
};

/// A dictionary given by its name.
class CContextLanguageOverDictionary : public Morphology::IContextLanguage {
public:
    CContextLanguageOverDictionary(const std::u16string& name, const CLetterSet& neutralLetters);

    std::u16string GetName() const override;
    bool HasFewWords() const override { return false; }
    const Morphology::CDictionary* GetDictionary() const override { return dictionary.Ptr(); }
    const CLetterSet& GetNeutralLetters() const override { return neutralLetters; }

private:
    Cvx::CPtr<const Morphology::CDictionary> dictionary;
    // A copy of its own, so the reference that GetNeutralLetters returns does not depend on the
    // caller's set.
    CLetterSet neutralLetters;
};

}  // namespace Draveth
