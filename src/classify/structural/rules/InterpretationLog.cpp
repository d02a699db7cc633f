#include "classify/structural/rules/InterpretationLog.h"

#include "classify/structural/rules/InterpreterError.h"
#include "platform/corvix/Text.h"

namespace Draveth {

CInterpretationLog& CInterpretationLog::Instance() {
    static CInterpretationLog log;
    return log;
}

namespace {

/// The source of the statement that the run is in, or nothing when its program has no source.
std::u16string StatementOf(const Qel::CQelProgramState& state) {
    std::u16string source;
    state.code->SourceText(source);
    const int start = state.code->StatementStart(state.function, state.codeOffset);
    const int end = state.code->StatementEnd(state.function, state.codeOffset);
    if (start < 0 || end < start || end > std::ssize(source))
        return {};
    return source.substr(start, end - start);
}

}  // namespace

void CInterpretationLog::RaiseError(const Qel::CQelProgramState& state, std::string_view error) {
    CVX_ASSERT(state.code != nullptr);
    throw CInterpreterError(error, state, StatementOf(state));
}

}  // namespace Draveth
