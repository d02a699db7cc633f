#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/qel/ProgramState.h"
#include "platform/qel/QelType.h"

// What a host hands the interpreter so that it can run programs: the operations that code words name.

namespace Qel {

/// The table object of one type: the host's derived object holds the type's operations and their count. Through this
/// base the interpreter evaluates operands of the type and keeps their values as variables; arguments reach a called
/// function this way.
class CQelInterpreterBase {
public:
    /// Evaluates the next operand of `state`'s code and pushes its value, assigned, onto `stack`, which need not be
    /// the state's own.
    virtual void PushOperand(CQelProgramState& state, CQelInterpreterStack& stack) const = 0;

protected:
    ~CQelInterpreterBase() = default;
};

using StatementOperation = void (*)(CQelProgramState&);
using ConditionEvaluator = bool (*)(CQelProgramState&);

/// One set of operations under an id; a program is built for one id.
struct CQelOperationLibrary {
    uint32_t id = 0;
    uint32_t typeCount = TypeSlotCount;
    std::array<const CQelInterpreterBase*, TypeSlotCount> interpreters{};  ///< by type; the first slot is empty
    std::span<const StatementOperation> statements;
    /// Reads the index of a truth-valued operation and evaluates it.
    ConditionEvaluator evaluateCondition = nullptr;
};

/// The words of a function's code at or above the first statement index are the interpreter's own control flow.
enum class ControlWord : uint32_t {
    Jump = 152,         ///< then a byte offset in the function's code
    JumpIfFalse = 153,  ///< then a byte offset, then a condition
    PopTo = 154,        ///< then a variable count: the variables above it leave the stack
    Return = 155,       ///< the end of the code returns too
};

}  // namespace Qel
