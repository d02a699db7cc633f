/*
 * Gathers the difference tables for slots 523 to 802 into one exported list. Each table is
 * declared here and defined elsewhere, then entered in the list by address. An address is a
 * constant even where the table's contents are unseen, so the list can be constexpr.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0523To0532;
extern const CDiffTable RulesB0533To0538;
extern const CDiffTable RulesB0539To0548;
extern const CDiffTable RulesB0549To0560;
extern const CDiffTable RulesB0561To0578;
extern const CDiffTable RulesB0563;
extern const CDiffTable RulesB0579To0591;
extern const CDiffTable RulesB0592To0604;
extern const CDiffTable RulesB0605To0619;
extern const CDiffTable RulesB0620To0635;
extern const CDiffTable RulesB0636To0651;
extern const CDiffTable RulesB0652To0660;
extern const CDiffTable RulesB0661To0667;
extern const CDiffTable RulesB0668To0684;
extern const CDiffTable RulesB0685To0698;
extern const CDiffTable RulesB0699To0714;
extern const CDiffTable RulesB0706;
extern const CDiffTable RulesB0715To0727;
extern const CDiffTable RulesB0728To0741;
extern const CDiffTable RulesB0742To0753;
extern const CDiffTable RulesB0754To0765;
extern const CDiffTable RulesB0766To0779;
extern const CDiffTable RulesB0780To0796;
extern const CDiffTable RulesB0797To0802;

// A new table needs a declaration above and an entry here; with the declaration alone it still
// compiles, but the list lacks its slots.
constexpr const CDiffTable* Tables[] = {
    &RulesB0523To0532, &RulesB0533To0538, &RulesB0539To0548, &RulesB0549To0560, &RulesB0561To0578, &RulesB0563,
    &RulesB0579To0591, &RulesB0592To0604, &RulesB0605To0619, &RulesB0620To0635, &RulesB0636To0651, &RulesB0652To0660,
    &RulesB0661To0667, &RulesB0668To0684, &RulesB0685To0698, &RulesB0699To0714, &RulesB0706,       &RulesB0715To0727,
    &RulesB0728To0741, &RulesB0742To0753, &RulesB0754To0765, &RulesB0766To0779, &RulesB0780To0796, &RulesB0797To0802,
};

// Without extern, constexpr would give this internal linkage and other sources could not link to
// it.
extern constexpr CDiffTables SlotsB0523To0802 = Tables;

}  // namespace Draveth::Rules
