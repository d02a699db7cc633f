#pragma once

#include "platform/corvix/Errors.h"

namespace Draveth {

/// A failed rule check: the assertion that ends a rule run, with the place of the check and, where the check names
/// it, the condition that did not hold ("Contour is undefined."), which its text puts before the place.
class CRuleCheckFailure : public Cvx::CAssertionFailure {
public:
    CRuleCheckFailure(const char* file, int line, const char* message)
        : CAssertionFailure(file, line), message(message) {}

    /// The condition that failed, or null where the check names none.
    const char* Message() const { return message; }
    const char* what() const noexcept override;

private:
    const char* message;
};

}  // namespace Draveth
