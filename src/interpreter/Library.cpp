/*
 * Builds both operation libraries on the first request for either and hands out the one an id
 * selects. Each gathers table objects, statements and a condition evaluator made for its own id.
 */
#include "interpreter/Library.h"

namespace Draveth::Interp {

namespace {

template <OperationLibraryId Id, size_t... Types>
std::array<const Qel::CQelInterpreterBase*, Qel::TypeSlotCount> MakeInterpreters(std::index_sequence<0, Types...>) {
    // Static, since the library keeps bare pointers to these objects; each Id instantiates its own
    // set.
    static const std::tuple<CQelInterpreter<static_cast<Qel::Type>(Types)>...> interpreters{
        CQelInterpreter<static_cast<Qel::Type>(Types)>(Table<static_cast<Qel::Type>(Types)>(Id))...};
    // Slot 0 stays null, so type 1 is tuple element 0 but slot 1.
    return {nullptr, &std::get<Types - 1>(interpreters)...};
}

/// Evaluates a truth value through the instance's own table object.
template <OperationLibraryId Id>
bool EvaluateCondition(CQelProgramState& state) {
    // Looked up on the first evaluation: MakeLibrary takes only this function's address, so the
    // library's initialisation never re-enters itself.
    static const auto& booleans = static_cast<const CQelInterpreter<Qel::Type::Boolean>&>(
        *OperationLibrary(Id).interpreters[static_cast<int>(Qel::Type::Boolean)]);
    return booleans.Evaluate(state);
}

template <OperationLibraryId Id>
Qel::CQelOperationLibrary MakeLibrary() {
    return {static_cast<uint32_t>(Id), Qel::TypeSlotCount,
            MakeInterpreters<Id>(std::make_index_sequence<Qel::TypeSlotCount>()), Table<Statement>(Id),
            &EvaluateCondition<Id>};
}

}  // namespace

const Qel::CQelOperationLibrary& OperationLibrary(OperationLibraryId id) {
    static const Qel::CQelOperationLibrary first = MakeLibrary<OperationLibraryId::First>();
    static const Qel::CQelOperationLibrary second = MakeLibrary<OperationLibraryId::Second>();
    return id == OperationLibraryId::Second ? second : first;
}

}  // namespace Draveth::Interp
