/*
 * Supplies the single tracer that rule runs share and turns an interpreter's error into an
 * exception recording program and state.
 */
#include "classify/structural/rules/InterpretationLog.h"

#include "classify/structural/rules/InterpreterError.h"

namespace Draveth {

CInterpretationLog& CInterpretationLog::Instance() {
    static CInterpretationLog log;
    return log;
}

void CInterpretationLog::RaiseError(const Qel::CQelProgramState& state, std::string_view error) {
    CVX_ASSERT(state.code != nullptr);
    throw CInterpreterError(error, state);
}

}  // namespace Draveth
