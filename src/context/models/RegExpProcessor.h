#pragma once

#include "context/search/LanguageProcessor.h"

namespace Draveth {

class CRegExpModel;

/// Reads the words of a language that is given by a regular expression.
class CRegExpProcessor : public CLanguageProcessor {
public:
    CRegExpProcessor(CContextAnalizer& analizer, const ITextLanguageItem& item);

    bool Prepare() override;

protected:
    void GenerateVariants() override;

private:
    const CRegExpModel& model;
    /// Of leading punctuation, the expression and trailing punctuation. A step never changes it, so it serves every
    /// word.
    Cvx::CPtr<RegExp::INondeterministicMachineState> startState;
};

}  // namespace Draveth
