#include "interpreter/Library.h"

#include "interpreter/OperationTable.h"
#include "interpreter/Variables.h"

namespace Draveth::Interp {

namespace {

template <Qel::Type T>
class COperandPusher final : public Qel::IQelOperandPusher {
public:
    void PushOperand(CQelProgramState& state, Qel::CQelInterpreterStack& stack) const override {
        PushVariable(stack, Evaluate<T>(state));
    }
};

template <size_t... Types>
std::array<const Qel::IQelOperandPusher*, Qel::TypeSlotCount> MakePushers(std::index_sequence<0, Types...>) {
    static constexpr std::tuple<COperandPusher<static_cast<Qel::Type>(Types)>...> pushers;
    return {nullptr, &std::get<Types - 1>(pushers)...};
}

bool EvaluateCondition(CQelProgramState& state) {
    return Evaluate<Qel::Type::Boolean>(state);
}

Qel::CQelOperationLibrary MakeLibrary(OperationLibraryId id) {
    return {static_cast<uint32_t>(id), MakePushers(std::make_index_sequence<Qel::TypeSlotCount>()), Table<Statement>(),
            &EvaluateCondition};
}

}  // namespace

const Qel::CQelOperationLibrary& OperationLibrary(OperationLibraryId id) {
    static const Qel::CQelOperationLibrary first = MakeLibrary(OperationLibraryId::First);
    static const Qel::CQelOperationLibrary second = MakeLibrary(OperationLibraryId::Second);
    return id == OperationLibraryId::Second ? second : first;
}

}  // namespace Draveth::Interp
