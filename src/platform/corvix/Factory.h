#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/corvix/Object.h"

namespace Cvx {

using CreateObjectFunction = CPtr<IObject> (*)();

/// Makes objects of `type` creatable under a name. Registering a name again replaces its function.
void RegisterCreateObjectFunction(std::string_view name, const std::type_info& type, CreateObjectFunction create);
void UnregisterCreateObjectFunction(std::string_view name);
/// Raises `ERR_UNKNOWN_CLASS` for a name that is not registered.
CPtr<IObject> DoCreateObject(std::string_view name);
/// The name under which the object's class is registered; raises `ERR_UNKNOWN_CLASS` when there is none.
std::string GetObjectClassName(const IObject& object);

template <class T>
void RegisterClass(std::string_view name) {
    RegisterCreateObjectFunction(name, typeid(T), []() -> CPtr<IObject> { return MakeObject<T>(); });
}

template <class Interface>
CPtr<Interface> CreateObject(std::string_view name) {
    return CheckCast<Interface>(DoCreateObject(name));
}

/// Announces a module that is linked into the program. `init` registers its classes when it is first loaded.
void RegisterModule(std::string_view name, void (*init)(), void (*term)() = nullptr);
/// Runs the module's `term` if it was loaded, and forgets it.
void UnregisterModule(std::string_view name);
/// Initialises a registered module, once; raises `ERR_CANT_LOAD_DLL` for any other name.
void LoadModule(std::string_view name);

/// The version of this build, such as "0.1.0".
std::string_view GetBuildVersion();

}  // namespace Cvx
