#pragma once

#include "platform/morphology/ContextLanguage.h"
#include "platform/regexp/Machine.h"

namespace Morphology {

/// What the checker remembers of one text.
class IAnalyzer : public Cvx::IObject {
public:
    /// Tells it that a text is about to be read again, and which of its kinds of memory that concerns.
    virtual void Restart(uint32_t kinds) = 0;
};

/// Matches words against dictionaries.
class IMorphologyChecker : public Cvx::IObject {
public:
    /// A machine that accepts the words of the language, or null.
    virtual Cvx::CPtr<RegExp::IMachine> CreateMachine(IContextLanguage& language) = 0;
    virtual Cvx::CPtr<IAnalyzer> CreateAnalyzer() = 0;
};

}  // namespace Morphology
