/*
 * Two tables, one of classes and one of modules, map names to plain function pointers and live as
 * long as the process. Loading a module runs its init, and creating an object calls the function
 * found under its class name. A module must therefore be registered before it is loaded.
 */
#include "platform/corvix/Factory.h"

#include <map>

#include "platform/corvix/Errors.h"

namespace Cvx {

namespace {

struct CClassEntry {
    const std::type_info* type;
    CreateObjectFunction create;
};

struct CModuleEntry {
    void (*init)();
    void (*term)();
    bool loaded = false;
};

/// Never destroyed, so that static objects may still unregister while the program ends.
template <class Entry>
auto& Registry() {
    static auto* entries = new std::map<std::string, Entry, std::less<>>;
    return *entries;
}

}  // namespace

void RegisterCreateObjectFunction(std::string_view name, const std::type_info& type, CreateObjectFunction create) {
    Registry<CClassEntry>()[std::string(name)] = {&type, create};
}

void UnregisterCreateObjectFunction(std::string_view name) {
    Registry<CClassEntry>().erase(std::string(name));
}

CPtr<IObject> DoCreateObject(std::string_view name) {
    const auto found = Registry<CClassEntry>().find(name);
    CheckOrThrow(found != Registry<CClassEntry>().end(), ERR_UNKNOWN_CLASS, name);
    return found->second.create();
}

std::string GetObjectClassName(const IObject& object) {
    // Names are walked in sorted order, so a type registered as both "A" and "B" is reported as
    // "A".
    for (const auto& [name, entry] : Registry<CClassEntry>()) {
        if (*entry.type == typeid(object))
            return name;
    }
    GenCheck(ERR_UNKNOWN_CLASS, typeid(object).name());
}

void RegisterModule(std::string_view name, void (*init)(), void (*term)()) {
    // A second registration changes nothing, which keeps the loaded mark of the first.
    Registry<CModuleEntry>().try_emplace(std::string(name), CModuleEntry{init, term});
}

void UnregisterModule(std::string_view name) {
    // The entry leaves the table before term runs, so term already finds the name gone.
    const auto node = Registry<CModuleEntry>().extract(std::string(name));
    if (node && node.mapped().loaded && node.mapped().term)
        node.mapped().term();
}

void LoadModule(std::string_view name) {
    const auto found = Registry<CModuleEntry>().find(name);
    CheckOrThrow(found != Registry<CModuleEntry>().end(), ERR_CANT_LOAD_DLL, name);
    CModuleEntry& entry = found->second;
    if (!entry.loaded && entry.init)
        entry.init();
    // Set only after init returns: an init that throws is run again by the next load.
    entry.loaded = true;
}

std::string_view GetBuildVersion() {
    return DRAVETH_VERSION;
}

}  // namespace Cvx
