#pragma once

#include <string>

#include "platform/corvix/Object.h"
#include "platform/tongara/LetterSet.h"

namespace Morphology {

class CDictionary;

/// A language or dictionary that words are checked against.
class IContextLanguage : public Cvx::IObject {
public:
    /// What the language or dictionary is called, as a machine's state describes itself.
    virtual std::u16string GetName() const = 0;
    /// Whether its words are few enough for a machine over them to keep every state that it may reach: a language or
    /// a dictionary never has so few.
    virtual bool HasFewWords() const = 0;
    /// Null when there is none.
    virtual const CDictionary* GetDictionary() const = 0;
    /// The letters that spelling passes over.
    virtual const Tongara::CLetterSet& GetNeutralLetters() const = 0;
};

}  // namespace Morphology
