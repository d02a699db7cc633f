/*
 * Binds two class names to the regular expression library's creator functions in the object
 * factory, so that the two Create functions here make their objects by name and work only between
 * registration and unregistration.
 */
#include "context/search/ExpressionObjects.h"

#include <typeinfo>

#include "platform/corvix/Factory.h"

namespace Draveth {

void RegisterExpressionClasses() {
    // The library's classes are its own; an object of each tells their type.
    const Cvx::CPtr<RegExp::IRegExpCompiler> compiler = RegExp::CreateRegExpCompiler();
    const Cvx::CPtr<RegExp::INondeterministicMachineState> state = RegExp::CreateMachineState();
    // Through a reference to a polymorphic object, typeid gives the class of the object itself,
    // not that of the interface.
    const Cvx::IObject &compilerObject = *compiler, &stateObject = *state;
    // The RegExp qualifier matters: the function of the same name below asks the factory, which
    // would call this lambda again without end.
    Cvx::RegisterCreateObjectFunction(RegExpCompilerClassName, typeid(compilerObject),
                                      []() -> Cvx::CPtr<Cvx::IObject> { return RegExp::CreateRegExpCompiler(); });
    Cvx::RegisterCreateObjectFunction(MachineStateClassName, typeid(stateObject),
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
