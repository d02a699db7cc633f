#pragma once

#include "platform/tongara/Language.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {

class CGridMap;
class CGridSet;

/// What the languages of a parameter set allow on a line. None of the pointers is null.
struct CPassGraphemes {
    /// No reading outside this set survives.
    const CGridSet* allowed;
    /// The marks that may stand above or below a letter, and the letters that may carry them.
    const CGridSet* accentsAbove;
    const CGridSet* accentsBelow;
    const CGridSet* basesAbove;
    const CGridSet* basesBelow;
    /// A confident reading of one of these makes the search for accents unnecessary.
    const CGridSet* confident;
    /// Graphemes whose bottom stands on the base line.
    const CGridSet* onBaseline;
    /// What some word model can read: `allowed` without the mere parts of characters.
    const CGridSet* readable;
};

/// What the division of a line into characters reads of the context analyser. A pass is the line's direction index.
class IAnalyserView {
public:
    virtual CPassGraphemes GetPassGraphemes(int pass) const = 0;
    /// The letters each grapheme stands for, without rare and secondary translations.
    virtual const CGridMap& GetLetterMap(int pass) const = 0;
    /// The same with the secondary translations.
    virtual const CGridMap& GetLetterMapAll(int pass) const = 0;
    /// The letters that the languages of the pass are written in.
    virtual const CLetterSet& GetPassLetters(int pass) const = 0;
    /// The letters of one language's words, as the parameter set gives them.
    virtual CLetterSet GetLanguageLetters(LanguageId language) const = 0;
    virtual bool HasDictionaryProcessor(int pass) const = 0;
    /// Whether some processor of the pass suggests corrections.
    virtual bool HasEnabledProcessor(int pass) const = 0;
    /// Whether some model takes raised, or lowered, characters and the client has not ruled them out.
    virtual bool AllowsSuperscripts() const = 0;
    virtual bool AllowsSubscripts() const = 0;
    /// The client wants the user's patterns alone: no standard classifier runs.
    virtual bool UsesOnlyUserPatterns() const = 0;

protected:
    ~IAnalyserView() = default;
};

}  // namespace Draveth
