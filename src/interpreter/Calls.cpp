#include "interpreter/Calls.h"

#include "platform/qel/Assembly.h"

namespace Draveth::Interp {

int RunCall(CQelProgramState& caller, CQelProgramState& callee) {
    CVX_ASSERT(caller.code != nullptr);
    const uint32_t procedure = Qel::ReadCodeWord(caller);
    const Qel::CQelCode* code = caller.code->ProcedureByIndex(static_cast<int>(procedure));
    // Programs come from patterns files, so a call of a function the program lacks is damaged input: it ends the run as
    // broken code rather than failing an assertion of ours.
    if (code == nullptr)
        Qel::RaiseCodeError(caller, "no such procedure");
    const auto function = static_cast<int32_t>(Qel::ReadCodeWord(caller));
    Qel::EnterFunction(&caller, callee, *code, function);
    Qel::BindArguments(caller, callee);
    const int arguments = callee.variables.Count();
    Qel::Run(callee);
    return arguments;
}

void CallProcedure(CQelProgramState& caller) {
    CQelProgramState callee;
    RunCall(caller, callee);
}

}  // namespace Draveth::Interp
