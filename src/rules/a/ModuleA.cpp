#include "rules/a/ModuleA.h"

namespace Draveth::Rules {

extern const CFirstLevelTable SlotsA000To070;
extern const CFirstLevelTable SlotsA071To219;
extern const CFirstLevelTable SlotsA153To168;
extern const CDiffTables SlotsA453To594;
extern const CDiffTables SlotsA595To791;
extern const CDiffTables SlotsA792To902;
extern const CDiffTables SlotsA903To1008;
extern const CDiffTables SlotsA1009To1147;
extern const CDiffTables SlotsA1148To1236;
extern const CDiffTables SlotsA1237To1307;
extern const CDiffTables SlotsA1308;
extern const CDiffTables SlotsA1309To1358;
extern const CDiffTables SlotsA1359To1374;
extern const CDiffTables SlotsA1994To2047;
extern const CUnitTable SubFunctionsA2029;
extern const CUnitTable SlotsA4131To4145;

CRuleModule& ModuleA() {
    constexpr int SlotCount = 4146;
    // Never destroyed: the engine may be shut down, and withdraw the module, while the process exits.
    static CRuleModule& module = *new CRuleModule(RuleModuleAId, SlotCount,
                                                  {
                                                      SlotsA000To070,
                                                      SlotsA071To219,
                                                      SlotsA153To168,
                                                  },
                                                  {
                                                      SlotsA453To594,
                                                      SlotsA595To791,
                                                      SlotsA792To902,
                                                      SlotsA903To1008,
                                                      SlotsA1009To1147,
                                                      SlotsA1148To1236,
                                                      SlotsA1237To1307,
                                                      SlotsA1308,
                                                      SlotsA1309To1358,
                                                      SlotsA1359To1374,
                                                      SlotsA1994To2047,
                                                  },
                                                  {
                                                      SubFunctionsA2029,
                                                      SlotsA4131To4145,
                                                  });
    return module;
}

}  // namespace Draveth::Rules
