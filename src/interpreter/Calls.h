#pragma once

#include "interpreter/Variables.h"
#include "platform/qel/ProgramRun.h"

// Calls of one function of a rule program from another.

namespace Draveth::Interp {

/// Reads the callee's procedure and function words, binds the arguments from the caller's code and runs the callee on
/// `callee`. Gives the number of arguments, below which the callee's own variables begin.
int RunCall(CQelProgramState& caller, CQelProgramState& callee);

/// A call as an expression: its value is the first variable above the callee's arguments.
template <Qel::Type T>
Value<T> CallFunction(CQelProgramState& caller) {
    CQelProgramState callee;
    const int arguments = RunCall(caller, callee);
    // Only a damaged program returns nothing from a function; it ends the run as broken code, as other such faults do.
    if (callee.variables.Count() <= arguments)
        Qel::RaiseCodeError(callee, "function left no result");
    return VariableAt<Value<T>>(callee, arguments).Get();
}

/// A call as a statement, whose result is dropped.
void CallProcedure(CQelProgramState& caller);

}  // namespace Draveth::Interp
