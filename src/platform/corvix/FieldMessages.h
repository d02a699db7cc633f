#pragma once

#include "platform/corvix/Errors.h"

namespace Cvx {

// For a dialog that checks what the user typed in a field; %0 and %1 are the least and the most that it allows.
inline constexpr CMessage MSG_STRING_INCORRECT_LENGTH{"MSG_STRING_INCORRECT_LENGTH"};
inline constexpr CMessage MSG_INT_OUT_OF_RANGE{"MSG_INT_OUT_OF_RANGE"};

}  // namespace Cvx
