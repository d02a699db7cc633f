#pragma once

#include "platform/corvix/Object.h"

namespace Morphology {

/// A language or dictionary that words are checked against.
class IContextLanguage : public Cvx::IObject {};

}  // namespace Morphology
