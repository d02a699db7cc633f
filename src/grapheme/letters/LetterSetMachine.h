#pragma once

#include "platform/regexp/Machine.h"

namespace Draveth {

/// Accepts any run, also an empty one, of letters from one set for each script position.
class CLetterSetMachine : public RegExp::IMachine {
public:
    explicit CLetterSetMachine(const RegExp::LetterSetsByPosition& letters) : letters(letters) {}

    Cvx::CPtr<RegExp::IMachineState> CreateState(const Cvx::CPtr<RegExp::IMachineState>& parent) const override;
    bool HasFewStates() const override { return true; }
    RegExp::LetterSetsByPosition GetLetterSets() const override { return letters; }

    const CLetterSet& Letters(int scriptPosition) const { return letters.at(scriptPosition); }

private:
    RegExp::LetterSetsByPosition letters;
};

}  // namespace Draveth
