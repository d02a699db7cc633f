#pragma once

#include "rules/kit/RuleModule.h"

namespace Draveth::Rules {

/// The second module of compiled rules.
CRuleModule& ModuleB();

}  // namespace Draveth::Rules
