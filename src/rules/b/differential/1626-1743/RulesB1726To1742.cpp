#include "rules/kit/UnitSlot.h"

// The last units of the module each begin with an entry that runs nothing; the question that follows it is found by
// the programs that name it.

namespace Draveth::Rules {

namespace {

constexpr CUnitSlot Rows[] = {
    {1726, EmptyUnitEntry}, {1728, EmptyUnitEntry}, {1730, EmptyUnitEntry},
    {1732, EmptyUnitEntry}, {1734, EmptyUnitEntry}, {1736, EmptyUnitEntry},
    {1738, EmptyUnitEntry}, {1740, EmptyUnitEntry}, {1742, EmptyUnitEntry},
};

}  // namespace

extern const CUnitTable RulesB1726To1742 = Rows;

}  // namespace Draveth::Rules
