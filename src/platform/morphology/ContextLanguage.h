#pragma once

#include "platform/corvix/Object.h"
#include "platform/tongara/LetterSet.h"

namespace Morphology {

class CDictionary;

/// A language or dictionary that words are checked against.
class IContextLanguage : public Cvx::IObject {
public:
    /// Null when there is none.
    virtual const CDictionary* GetDictionary() const = 0;
    /// The letters that spelling passes over.
    virtual const Tongara::CLetterSet& GetNeutralLetters() const = 0;
};

}  // namespace Morphology
