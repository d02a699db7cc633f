#pragma once

#include "platform/qel/OperationLibrary.h"

// Running the code of a function with the operations of a library.

namespace Qel {

/// The deepest nesting of calls that a program may make; deeper code is broken.
inline constexpr int MaxCallDepth = 32;
/// The deepest nesting of operands in one function.
inline constexpr int MaxExpressionDepth = 256;

/// Runs statements from the state's offset until a Return or the end of the code.
void Run(CQelProgramState& state);

/// Evaluates one argument in the caller's code for each parameter of the callee's function, and pushes the values onto
/// the callee's stack in order.
void BindArguments(CQelProgramState& caller, CQelProgramState& callee);

/// Makes `callee` the state of function `function` of `code`, called from `caller` (or from the host when `caller` is
/// null), with an empty stack at the start of the function's code.
void EnterFunction(const CQelProgramState* caller, CQelProgramState& callee, const CQelCode& code, int function);

}  // namespace Qel
