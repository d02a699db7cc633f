#include "interpreter/Library.h"

namespace Draveth::Interp {

namespace {

template <OperationLibraryId Id, size_t... Types>
std::array<const Qel::CQelInterpreterBase*, Qel::TypeSlotCount> MakeInterpreters(std::index_sequence<0, Types...>) {
    static const std::tuple<CQelInterpreter<static_cast<Qel::Type>(Types)>...> interpreters;
    return {nullptr, &std::get<Types - 1>(interpreters)...};
}

bool EvaluateCondition(CQelProgramState& state) {
    return Evaluate<Qel::Type::Boolean>(state);
}

template <OperationLibraryId Id>
Qel::CQelOperationLibrary MakeLibrary() {
    return {static_cast<uint32_t>(Id), Qel::TypeSlotCount,
            MakeInterpreters<Id>(std::make_index_sequence<Qel::TypeSlotCount>()), Table<Statement>(),
            &EvaluateCondition};
}

}  // namespace

const Qel::CQelOperationLibrary& OperationLibrary(OperationLibraryId id) {
    static const Qel::CQelOperationLibrary first = MakeLibrary<OperationLibraryId::First>();
    static const Qel::CQelOperationLibrary second = MakeLibrary<OperationLibraryId::Second>();
    return id == OperationLibraryId::Second ? second : first;
}

}  // namespace Draveth::Interp
