/*
 * Builds the exception for a rule program that stopped or does not fit its model, through a common
 * private constructor.
 */
#include "classify/structural/rules/InterpreterError.h"

#include "platform/qel/ProgramState.h"

namespace Draveth {

CInterpreterError::CInterpreterError(std::string_view libraryText, const Qel::CQelProgramState& state)
    : CInterpreterError(libraryText, *state.code) {
    // The delegated constructor has already set code; position and text are taken now because the
    // state may not outlive the throw.
    position = code->ErrorPosition(state, state.codeOffset);
    code->FillStateText(state, stateText);
}

CInterpreterError::CInterpreterError(const Cvx::CException& caught, const Qel::CQelCode& code, CPatternIdPair ids)
    : CInterpreterError(caught.what(), code) {
    this->caught = std::current_exception();
    this->ids = ids;
}

CInterpreterError::CInterpreterError(std::string_view cause, const Qel::CQelCode& code)
    : CException(std::string(cause)), assembly(&code.Assembly()), code(&code) {}

}  // namespace Draveth
