#pragma once

#include "classify/structural/rules/RuleFunction.h"
#include "interpreter/OperationTable.h"
#include "interpreter/Variables.h"
#include "platform/qel/OperationLibrary.h"

namespace Draveth::Interp {

/// The table object of type T in the descriptor of one instance: the operations of T's table, by index, with their
/// count. Each instance has its own objects.
template <Qel::Type T>
class CQelInterpreter final : public Qel::CQelInterpreterBase {
public:
    CQelInterpreter() : operations(Table<T>()) {}

    void PushOperand(CQelProgramState& state, Qel::CQelInterpreterStack& stack) const override {
        PushVariable(stack, Evaluate<T>(state));
    }

    std::span<const Operation<Value<T>>> operations;
};

/// The operations under one of the two ids. Both have the same rows.
const Qel::CQelOperationLibrary& OperationLibrary(OperationLibraryId id);

}  // namespace Draveth::Interp
