#pragma once

#include "platform/qel/OperationLibrary.h"

// Running the code of a function with the operations of a library.

namespace Qel {

/// The deepest nesting of calls that a program may make. Each call runs on the machine's stack, and nothing else
/// stops a program that calls itself for ever (a function whose code is "call function 0 of procedure 0"): it would
/// overflow the stack long before the step limit ends it. One level takes 448 bytes of stack, and 12.7 KB when the call
/// sits under as many operands as a function may nest (measured on the release build), so an 8 MB stack is gone after
/// some 650 levels; 32 keep the deepest run near 400 KB, a twentieth of that, which leaves room on the smaller stack
/// of a thread that a client runs us on. A deeper program ends with a code error, as broken code does.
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
