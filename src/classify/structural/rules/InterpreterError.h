#pragma once

#include "platform/corvix/Errors.h"

namespace Qel {
class CQelCode;
}

namespace Draveth {

/// A rule program is broken, or does not fit the data trained on it.
class CInterpreterError : public Cvx::CException {
public:
    /// `place` tells where in the program, or for which pattern, it went wrong.
    CInterpreterError(std::string_view cause, const Qel::CQelCode& code, std::string_view place);
};

}  // namespace Draveth
