#include "platform/qel/ProgramState.h"

#include "platform/corvix/Text.h"
#include "platform/qel/Assembly.h"

namespace Qel {

std::u16string CQelProgramState::VariableName(int position) const {
    CVX_ASSERT(code != nullptr);
    const bool isParameter = position < std::ssize(code->Function(function).parameters);
    return Cvx::ToUtf16(Cvx::Format("%s%d", isParameter ? "arg" : "var", position));
}

uint32_t ReadCodeWord(CQelProgramState& state) {
    const uint32_t word = state.codeOffset / 4;
    if (word >= state.words.size())
        RaiseCodeError(state, "code ends inside an operation");
    state.codeOffset += 4;
    return state.words[word];
}

void SetCodeOffset(CQelProgramState& state, int64_t offset) {
    if (offset < 0 || offset % 4 != 0 || offset > std::ssize(state.words) * 4)
        RaiseCodeError(state, "code offset out of range");
    state.codeOffset = static_cast<uint32_t>(offset);
}

void RaiseCodeError(const CQelProgramState& state, std::string_view what) {
    if (state.tracer != nullptr)
        state.tracer->RaiseError(state, what);
    throw CQelCodeError(Cvx::Format("broken rule code: %.*s", static_cast<int>(what.size()), what.data()));
}

}  // namespace Qel
