#pragma once

#include <string>

#include "platform/corvix/Errors.h"

namespace Draveth::Testing {

/// The identifier of the named error that the action raises, or "" when it raises none.
template <class Action>
std::string RaisedError(Action action) {
    try {
        action();
    } catch (const Cvx::CCheckException& exception) {
        return std::string(exception.Id());
    }
    return "";
}

}  // namespace Draveth::Testing
