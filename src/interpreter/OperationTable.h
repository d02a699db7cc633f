#pragma once

#include <span>
#include <tuple>
#include <type_traits>

#include "classify/structural/rules/RuleFunction.h"
#include "interpreter/Values.h"
#include "interpreter/Variables.h"
#include "platform/qel/OperationLibrary.h"
#include "platform/qel/ProgramRun.h"
#include "platform/qel/ProgramState.h"

// How the operations of the rule language are declared.
//
// A program's code is a tree of operations in prefix order: a word that indexes the table of the expected type, then
// the code of each operand in turn. Every operation is a row of its type's table, a function of the program state that
// reads its own operands from the code. Most rows are written with Op, which names the operands' types, evaluates them
// strictly in that order and hands their values to a small function:
//
//     {27, Op<Point, Point>([](CImagePoint a, CImagePoint b) { return PointDistance(a, b); })},
//
// A row whose function takes the program state first gets it too. Rows that read the code in their own way (literals,
// conditionals, and-or) are plain functions of the state.

namespace Draveth::Interp {

template <class V>
using Operation = V (*)(CQelProgramState&);

/// One operation, at its fixed index in the table of type T. Stored programs rely on every index.
template <Qel::Type T>
struct CRow {
    int index;
    Operation<Value<T>> run;
};

/// Some rows of one table. A table is assembled from groups; each index must be given once.
template <Qel::Type T>
using CRowGroup = std::span<const CRow<T>>;

using Qel::ReadCodeWord;
using Qel::SetCodeOffset;

/// The assembled table of type T (the statements for Statement) of one instance, built on first use. The two
/// instances hold the same rows in arrays of their own.
template <Qel::Type T>
std::span<const Operation<Value<T>>> Table(OperationLibraryId instance);
/// Whether every row of T's table is built, in both instances.
template <Qel::Type T>
bool IsTableComplete();

/// Keeps broken code that points back into itself from recursing without end.
class [[nodiscard]] CExpressionNesting {
public:
    explicit CExpressionNesting(CQelProgramState& state) : state(state) {
        // A constructor that throws is not undone by the destructor.
        if (++state.expressionDepth > Qel::MaxExpressionDepth) {
            --state.expressionDepth;
            Qel::RaiseCodeError(state, "operands nested too deep");
        }
    }
    CExpressionNesting(const CExpressionNesting&) = delete;
    CExpressionNesting& operator=(const CExpressionNesting&) = delete;
    ~CExpressionNesting() { --state.expressionDepth; }

private:
    CQelProgramState& state;
};

/// The table object of type T in the descriptor of one instance: the operations of T's table, by index, with their
/// count. Each instance has its own objects, over arrays of its own.
template <Qel::Type T>
class CQelInterpreter final : public Qel::CQelInterpreterBase {
public:
    explicit CQelInterpreter(std::span<const Operation<Value<T>>> operations) : operations(operations) {}

    /// Reads an operation index and runs that operation of this table.
    Value<T> Evaluate(CQelProgramState& state) const {
        const uint32_t index = ReadCodeWord(state);
        if (index >= operations.size())
            Qel::RaiseCodeError(state, "operation index out of range");
        const CExpressionNesting nesting(state);
        return operations[index](state);
    }

    void PushOperand(CQelProgramState& state, Qel::CQelInterpreterStack& stack) const override {
        PushVariable(stack, Evaluate(state));
    }

    std::span<const Operation<Value<T>>> operations;
};

/// The table object of type T in the descriptor of the running state.
template <Qel::Type T>
const CQelInterpreter<T>& InterpreterOf(const CQelProgramState& state) {
    return static_cast<const CQelInterpreter<T>&>(*state.library->interpreters[static_cast<int>(T)]);
}

/// Reads an operation index and runs that operation of T's table, through the running state's table object of T.
// The rows are one set of functions that both instances' arrays hold, and each finds the tables of its operands in
// the descriptor of the running state. A run starts on the descriptor of its program's instance, a call hands it on,
// and the rows in an instance's arrays are reached only through that descriptor, so a row evaluates through the
// objects of its own instance, as a copy of every row for each instance would.
template <Qel::Type T>
Value<T> Evaluate(CQelProgramState& state) {
    if constexpr (T == CodeWord) {
        return static_cast<int32_t>(ReadCodeWord(state));
    } else if constexpr (T == Statement) {
        const uint32_t index = ReadCodeWord(state);
        const auto statements = state.library->statements;
        if (index >= statements.size())
            Qel::RaiseCodeError(state, "operation index out of range");
        const CExpressionNesting nesting(state);
        statements[index](state);
    } else {
        return InterpreterOf<T>(state).Evaluate(state);
    }
}

/// With the offset at a header of relative offsets, evaluates the operand that the header's word k points to and
/// comes back to the header.
template <Qel::Type T>
Value<T> EvaluateAt(CQelProgramState& state, int k) {
    const uint32_t header = state.codeOffset;
    SetCodeOffset(state, header + 4 * k);
    const auto relative = static_cast<int32_t>(ReadCodeWord(state));
    SetCodeOffset(state, int64_t{header} + relative);
    Value<T> value = Evaluate<T>(state);
    SetCodeOffset(state, header);
    return value;
}

/// The record that a plain pointer operand refers to; a null one fails the assertion, as a null counted one does.
template <class T>
T& Deref(T* record) {
    CVX_ASSERT(record != nullptr);
    return *record;
}

/// A row whose operands are of the types Operands, evaluated left to right, and whose value is that of `body`.
/// `body` is a lambda without captures; it may take the program state before the operands.
template <Qel::Type... Operands, class Body>
constexpr auto Op(Body) {
    static_assert(std::is_empty_v<Body> && std::is_default_constructible_v<Body>, "a row's body captures nothing");
    return +[](CQelProgramState& state) {
        // The elements of a braced list are evaluated in order, unlike the arguments of a call.
        std::tuple<Value<Operands>...> operands{Evaluate<Operands>(state)...};
        if constexpr (std::is_invocable_v<Body, CQelProgramState&, Value<Operands>&...>)
            return std::apply([&state](auto&... values) { return Body{}(state, values...); }, operands);
        else
            return std::apply(Body{}, operands);
    };
}

}  // namespace Draveth::Interp
