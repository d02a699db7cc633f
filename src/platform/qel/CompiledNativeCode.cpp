#include "platform/qel/CompiledNativeCode.h"

#include <algorithm>
#include <functional>

#include "platform/corvix/Assert.h"

namespace Qel {

namespace {

CQelCompiledNativeCode* firstModule = nullptr;

/// The link that points at the module, or the null link at the end of the list.
CQelCompiledNativeCode*& LinkTo(const CQelCompiledNativeCode& module) {
    CQelCompiledNativeCode** link = &firstModule;
    while (*link != nullptr && *link != &module)
        link = &(*link)->next;
    return *link;
}

}  // namespace

std::span<const INativeFunction* const> CQelCompiledNativeCode::UnitFrom(uint32_t slot) const {
    const auto nextUnit = std::ranges::upper_bound(unitStarts, slot);
    if (nextUnit == unitStarts.end())
        return {};
    return functions.subspan(slot, *nextUnit - slot);
}

void RegisterCompiledNativeCode(CQelCompiledNativeCode& module) {
    CVX_ASSERT(LinkTo(module) == nullptr);
    CVX_ASSERT(!module.unitStarts.empty() && module.unitStarts.front() == 0 &&
               module.unitStarts.back() == module.functions.size());
    CVX_ASSERT(std::ranges::adjacent_find(module.unitStarts, std::greater_equal{}) == module.unitStarts.end());
    module.next = firstModule;
    firstModule = &module;
}

void UnregisterCompiledNativeCode(CQelCompiledNativeCode& module) {
    CQelCompiledNativeCode*& link = LinkTo(module);
    CVX_ASSERT(link != nullptr);
    link = module.next;
}

const CQelCompiledNativeCode* CompiledModules() {
    return firstModule;
}

}  // namespace Qel
