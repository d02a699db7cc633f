#pragma once

#include "platform/morphology/ContextLanguage.h"
#include "platform/regexp/Machine.h"

namespace Morphology {

/// What the checker remembers of one text.
class IAnalyzer : public Cvx::IObject {};

/// Matches words against dictionaries.
class IMorphologyChecker : public Cvx::IObject {
public:
    /// A machine that accepts the words of the language, or null.
    virtual Cvx::CPtr<RegExp::IMachine> CreateMachine(IContextLanguage& language) = 0;
    virtual Cvx::CPtr<IAnalyzer> CreateAnalyzer() = 0;
};

}  // namespace Morphology
