#pragma once

#include <span>
#include <tuple>
#include <type_traits>

#include "interpreter/Values.h"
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

/// The assembled table of type T (the statements for Statement), built on first use.
template <Qel::Type T>
std::span<const Operation<Value<T>>> Table();
/// Whether every row of T's table is built.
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

/// Reads an operation index and runs that operation of T's table.
template <Qel::Type T>
Value<T> Evaluate(CQelProgramState& state) {
    if constexpr (T == CodeWord) {
        return static_cast<int32_t>(ReadCodeWord(state));
    } else {
        const uint32_t index = ReadCodeWord(state);
        const auto table = Table<T>();
        if (index >= table.size())
            Qel::RaiseCodeError(state, "operation index out of range");
        const CExpressionNesting nesting(state);
        return table[index](state);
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
