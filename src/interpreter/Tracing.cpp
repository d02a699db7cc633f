/*
 * Reports a truth value to the tracer, if one listens, and returns it unchanged for use inside
 * expressions.
 */
#include "interpreter/Tracing.h"

#include <string>

#include "interpreter/ValueText.h"

namespace Draveth::Interp {

bool TraceBoolArgument(const Qel::CQelProgramState& state, bool value, std::u16string_view label) {
    if (IsTraced(state))
        state.tracer->Report(state, std::u16string(label) + ValueText(value) + u"\r\n");
    return value;
}

}  // namespace Draveth::Interp
