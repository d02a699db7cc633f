#pragma once

#include <string_view>

#include "platform/qel/ProgramState.h"

namespace Draveth::Interp {

/// Whether the run has a tracer that wants reports. It is asked once for each report, before the text is made.
inline bool IsTraced(const Qel::CQelProgramState& state) {
    return state.tracer != nullptr && !state.tracer->IsSilent();
}

/// Reports a truth value under a label, as one line, and gives it back.
bool TraceBoolArgument(const Qel::CQelProgramState& state, bool value, std::u16string_view label);

}  // namespace Draveth::Interp
