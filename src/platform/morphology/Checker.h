#pragma once

#include "platform/morphology/ContextLanguage.h"
#include "platform/regexp/Machine.h"

namespace Morphology {

class CContextPattern;

/// What the checker remembers of one text.
class IAnalyzer : public Cvx::IObject {
public:
    /// Every kind of memory that an analyser has.
    static constexpr uint32_t AllKinds = 15;

    /// Tells it of a word that the text surely holds.
    virtual void AddWord(Tongara::LetterView word, uint32_t kinds, Tongara::LanguageId language) = 0;
    /// Tells it that a text is about to be read again, and which of its kinds of memory that concerns.
    virtual void Restart(uint32_t kinds) = 0;
};

enum class TrigramKind { WordStart, AnyPosition, WordEnd };

class ITrigrammGeneratorCallback {
public:
    virtual void OnTrigram(TrigramKind kind, Tongara::LetterView letters) = 0;

protected:
    ~ITrigrammGeneratorCallback() = default;
};

/// Matches words against dictionaries.
class IMorphologyChecker : public Cvx::IObject {
public:
    /// Hands the pattern every spelling of its words that its languages have, and returns their number.
    virtual int Check(CContextPattern& pattern) = 0;
    /// The same, and UNKNOWN stands for any one letter.
    virtual int Suggest(CContextPattern& pattern) = 0;
    /// A machine that accepts the words of the language; null when it has no dictionary.
    virtual Cvx::CPtr<RegExp::IMachine> CreateMachine(IContextLanguage& language) = 0;
    virtual Cvx::CPtr<IAnalyzer> CreateAnalyzer() = 0;
    /// Lists the runs of three letters in the words of the dictionary, each once for a kind.
    virtual void GenerateTrigrams(const CDictionary& dictionary, ITrigrammGeneratorCallback& callback) = 0;
};

Cvx::CPtr<IMorphologyChecker> CreateChecker();

}  // namespace Morphology
