#include "platform/qel/ProgramState.h"

#include "platform/corvix/Text.h"
#include "platform/qel/Assembly.h"

namespace Qel {

std::u16string CQelProgramState::VariableName(int position) const {
    CVX_ASSERT(code != nullptr);
    const bool isParameter = position < std::ssize(code->Function(function).parameters);
    return Cvx::ToUtf16(Cvx::Format("%s%d", isParameter ? "arg" : "var", position));
}

}  // namespace Qel
