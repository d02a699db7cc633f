#pragma once

#include <span>

#include "platform/qel/QelType.h"

namespace Qel {

/// A function compiled into the engine. This library only finds it; the host knows how to call it.
class INativeFunction {
public:
    virtual FunctionShape Shape() const = 0;

protected:
    ~INativeFunction() = default;
};

/// The functions of one module of compiled rules. They are grouped into units: an entry and what follows it.
struct CQelCompiledNativeCode {
    uint32_t moduleId = 0;
    std::span<const INativeFunction* const> functions;  ///< by slot; null where a slot has no native function
    std::span<const uint32_t> unitStarts;               ///< strictly ascending from 0, closed by the number of slots
    CQelCompiledNativeCode* next = nullptr;

    /// The functions from a slot to the end of its unit.
    std::span<const INativeFunction* const> UnitFrom(uint32_t slot) const;
};

/// Puts a module on the process-wide list. Register all modules before the first rule file is read.
void RegisterCompiledNativeCode(CQelCompiledNativeCode& module);
/// The module must be on the list.
void UnregisterCompiledNativeCode(CQelCompiledNativeCode& module);
/// The head of the list, or null.
const CQelCompiledNativeCode* CompiledModules();

}  // namespace Qel
