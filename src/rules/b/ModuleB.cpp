/*
 * Gathers the tables of slots 0 to 1743 into the one rule module that all callers share. The first
 * call of the function builds it, handing the tables to the constructor in three groups by type:
 * first level, differential and unit tables. Later calls skip the construction and return the same
 * object.
 */
#include "rules/b/ModuleB.h"

namespace Draveth::Rules {

extern const CFirstLevelTable SlotsB0000To0011;
// The ranges in these names run on without gap or overlap: 0012 to 0111, then 0112 to 0151, and so
// on up to 1743. A declaration alone adds nothing to the module; the table must also be entered in
// the list below.
extern const CDiffTables SlotsB0012To0111;
extern const CDiffTables SlotsB0112To0151;
extern const CDiffTables SlotsB0152To0164;
extern const CDiffTables SlotsB0165To0231;
extern const CDiffTables SlotsB0232To0307;
extern const CDiffTables SlotsB0308To0429;
extern const CDiffTables SlotsB0430To0485;
extern const CDiffTables SlotsB0486To0522;
extern const CDiffTables SlotsB0523To0802;
extern const CDiffTables SlotsB0803To1064;
extern const CDiffTables SlotsB1065To1307;
extern const CDiffTables SlotsB1308To1504;
extern const CDiffTables SlotsB1505To1625;
extern const CDiffTables SlotsB1626To1743;
// Unlike the ranges above, these overlap: 1727 lies within 1726 to 1742.
extern const CUnitTable RulesB1726To1742;
extern const CUnitTable RulesB1727;
extern const CUnitTable RulesB1729To1735;
extern const CUnitTable RulesB1737To1743;

CRuleModule& ModuleB() {
    // One more than the last slot, since numbering starts at 0: 1743 + 1 = 1744. Slots added past
    // the end need a higher count.
    constexpr int SlotCount = 1744;
    // Never destroyed: the engine may be shut down, and withdraw the module, while the process exits.
    static CRuleModule& module = *new CRuleModule(RuleModuleBId, SlotCount,
                                                  {
                                                      SlotsB0000To0011,
                                                  },
                                                  {
                                                      SlotsB0012To0111,
                                                      SlotsB0112To0151,
                                                      SlotsB0152To0164,
                                                      SlotsB0165To0231,
                                                      SlotsB0232To0307,
                                                      SlotsB0308To0429,
                                                      SlotsB0430To0485,
                                                      SlotsB0486To0522,
                                                      SlotsB0523To0802,
                                                      SlotsB0803To1064,
                                                      SlotsB1065To1307,
                                                      SlotsB1308To1504,
                                                      SlotsB1505To1625,
                                                      SlotsB1626To1743,
                                                  },
                                                  {
                                                      RulesB1726To1742,
                                                      RulesB1727,
                                                      RulesB1729To1735,
                                                      RulesB1737To1743,
                                                  });
    return module;
}

}  // namespace Draveth::Rules
