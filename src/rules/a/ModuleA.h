#pragma once

#include "rules/kit/RuleModule.h"

namespace Draveth::Rules {

/// The first module of compiled rules.
CRuleModule& ModuleA();

}  // namespace Draveth::Rules
