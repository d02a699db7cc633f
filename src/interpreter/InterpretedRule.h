#pragma once

#include <memory>

#include "classify/structural/rules/RuleFunction.h"

namespace Draveth::Interp {

/// Runs a rule function from its code words. The host's arguments become the first variables, in the order of the
/// function's parameters; its result is the first variable above them.
std::shared_ptr<const IRuleBody> InterpretRule(OperationLibraryId library, const Qel::CQelCode& code, int function);

/// Makes the host run rule functions without a compiled form through InterpretRule. Part of start-up.
void InstallRuleInterpreter();

}  // namespace Draveth::Interp
