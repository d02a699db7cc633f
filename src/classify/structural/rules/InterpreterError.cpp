#include "classify/structural/rules/InterpreterError.h"

#include "platform/corvix/Text.h"
#include "platform/qel/ProgramState.h"

namespace Draveth {

namespace {

constexpr Cvx::CMessage ERR_DV_RULE_FAILED{"ERR_DV_RULE_FAILED"};

}  // namespace

CInterpreterError::CInterpreterError(std::string_view libraryText, const Qel::CQelProgramState& state)
    : CInterpreterError(libraryText, *state.code, Cvx::Format("%d:%u", state.function, state.codeOffset)) {
    position = CPosition{state.function, state.codeOffset};
}

namespace {

std::string IdText(CPatternId id) {
    return GraphemeName(id.grapheme) + ":" + std::to_string(id.variant);
}

}  // namespace

CInterpreterError::CInterpreterError(const Cvx::CException& caught, const Qel::CQelCode& code, CPatternIdPair ids)
    : CInterpreterError(caught.what(), code, IdText(ids.first) + " / " + IdText(ids.second)) {
    this->caught = std::current_exception();
    this->ids = ids;
}

CInterpreterError::CInterpreterError(std::string_view cause, const Qel::CQelCode& code, std::string_view place)
    : CException(ERR_DV_RULE_FAILED.Text(Cvx::ToUtf8(code.Name()), place, cause)),
      assembly(&code.Assembly()),
      code(&code),
      libraryText(cause) {}

}  // namespace Draveth
