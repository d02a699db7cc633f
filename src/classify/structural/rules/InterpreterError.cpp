#include "classify/structural/rules/InterpreterError.h"

#include "platform/corvix/Text.h"
#include "platform/qel/Assembly.h"

namespace Draveth {

namespace {

constexpr Cvx::CMessage ERR_DV_RULE_FAILED{"ERR_DV_RULE_FAILED"};

}  // namespace

CInterpreterError::CInterpreterError(std::string_view cause, const Qel::CQelCode& code, std::string_view place)
    : CException(ERR_DV_RULE_FAILED.Text(Cvx::ToUtf8(code.Name()), place, cause)) {}

}  // namespace Draveth
