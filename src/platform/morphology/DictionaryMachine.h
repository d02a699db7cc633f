#pragma once

#include "platform/morphology/WordWalker.h"
#include "platform/regexp/Machine.h"

namespace Morphology {

/// Accepts the words and compounds of one language in their regular cases, also when they are broken across lines.
class CDictionaryMachine : public RegExp::IMachine {
public:
    explicit CDictionaryMachine(const IContextLanguage& language);

    Cvx::CPtr<RegExp::IMachineState> CreateState(const Cvx::CPtr<RegExp::IMachineState>& parent) const override;
    bool HasFewStates() const override { return language->HasFewWords(); }
    RegExp::LetterSetsByPosition GetLetterSets() const override;

private:
    class CState;

    const Cvx::CPtr<const IContextLanguage> language;
    const CWordWalker walker;
    /// What UNKNOWN may stand for.
    Tongara::CLetterString wildcardLetters;
};

}  // namespace Morphology
