#include "rules/b/ModuleB.h"

namespace Draveth::Rules {

CRuleModule& ModuleB() {
    constexpr int SlotCount = 1744;
    // Never destroyed: the engine may be shut down, and withdraw the module, while the process exits.
    static CRuleModule& module = *new CRuleModule(RuleModuleBId, SlotCount, {}, {}, {});
    return module;
}

}  // namespace Draveth::Rules
