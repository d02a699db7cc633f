#pragma once

#include "platform/corvix/Object.h"

#include <string_view>

namespace Draveth {

inline constexpr std::string_view RecognizerSetupClassName = "RecognizerSetupClass";

/// Work to be done once after installation. It needs no session.
class IRecognizerSetup : public virtual Cvx::IObject {
public:
    /// Compiles the trigram data of every installed dictionary, where it is missing or stale.
    virtual void PrepareLanguageData() = 0;
};

}  // namespace Draveth
