#include "context/search/ExpressionObjects.h"

#include <typeinfo>

#include "platform/corvix/Factory.h"

namespace Draveth {

void RegisterExpressionClasses() {
    // The library's classes are its own; an object of each tells their type.
    Cvx::RegisterCreateObjectFunction(RegExpCompilerClassName, typeid(*RegExp::CreateRegExpCompiler()),
                                      []() -> Cvx::CPtr<Cvx::IObject> { return RegExp::CreateRegExpCompiler(); });
    Cvx::RegisterCreateObjectFunction(MachineStateClassName, typeid(*RegExp::CreateMachineState()),
                                      []() -> Cvx::CPtr<Cvx::IObject> { return RegExp::CreateMachineState(); });
}

void UnregisterExpressionClasses() {
    Cvx::UnregisterCreateObjectFunction(RegExpCompilerClassName);
    Cvx::UnregisterCreateObjectFunction(MachineStateClassName);
}

Cvx::CPtr<RegExp::IRegExpCompiler> CreateRegExpCompiler() {
    return Cvx::CreateObject<RegExp::IRegExpCompiler>(RegExpCompilerClassName);
}

Cvx::CPtr<RegExp::INondeterministicMachineState> CreateMachineState() {
    return Cvx::CreateObject<RegExp::INondeterministicMachineState>(MachineStateClassName);
}

}  // namespace Draveth
