#pragma once

#include "context/search/LanguageProcessor.h"

namespace Draveth {

/// Reads the ordinary words of one language.
class CWordsProcessor : public CLanguageProcessor {
public:
    CWordsProcessor(CContextAnalizer& analizer, const ITextLanguageItem& item);

    bool IsWordsProcessor() const override { return true; }
    bool Prepare() override;

protected:
    Cvx::CPtr<RegExp::INondeterministicMachineState> GetMachine() const override { return startState; }

private:
    const CModel* wordModel = nullptr;
    /// Of leading punctuation, a dictionary word and trailing punctuation. A step never changes it, so it serves
    /// every word: the search holds it for the word and hands it to the word generator, which only steps it (each step
    /// makes a new set) and merges into the sets its steps made; the states of the letter-set and dictionary machines
    /// keep nothing that a step writes.
    Cvx::CPtr<RegExp::INondeterministicMachineState> startState;
};

}  // namespace Draveth
