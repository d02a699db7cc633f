#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1602To1616;
extern const CDiffTable RulesA1617To1625;
extern const CDiffTable RulesA1626To1634;
extern const CDiffTable RulesA1635To1646;
extern const CDiffTable RulesA1647To1662;
extern const CDiffTable SharedA1660To1662;
extern const CDiffTable RulesA1663To1679;
extern const CDiffTable RulesA1680To1696;
extern const CDiffTable RulesA1697To1709;
extern const CDiffTable RulesA1710To1715;
extern const CDiffTable SharedA1713;
extern const CDiffTable RulesA1716To1731;
extern const CDiffTable RulesA1732To1746;
extern const CDiffTable SharedA1745To1746;
extern const CDiffTable RulesA1747To1774;
extern const CDiffTable RulesA1775To1792;
extern const CDiffTable RulesA1793To1804;
extern const CDiffTable RulesA1805To1818;
extern const CDiffTable RulesA1819To1829;
extern const CDiffTable RulesA1830To1838;
extern const CDiffTable RulesA1839To1855;
extern const CDiffTable RulesA1856To1865;
extern const CDiffTable SharedA1866;
extern const CDiffTable RulesA1867;
extern const CDiffTable RulesA1868To1877;
extern const CDiffTable RulesA1878To1884;
extern const CDiffTable SharedA1885;
extern const CDiffTable RulesA1886To1891;
extern const CDiffTable RulesA1892To1898;
extern const CDiffTable RulesA1899To1904;
extern const CDiffTable RulesA1905To1906;

constexpr const CDiffTable* Tables[] = {
    &RulesA1602To1616, &RulesA1617To1625,  &RulesA1626To1634, &RulesA1635To1646, &RulesA1647To1662, &SharedA1660To1662,
    &RulesA1663To1679, &RulesA1680To1696,  &RulesA1697To1709, &RulesA1710To1715, &SharedA1713,      &RulesA1716To1731,
    &RulesA1732To1746, &SharedA1745To1746, &RulesA1747To1774, &RulesA1775To1792, &RulesA1793To1804, &RulesA1805To1818,
    &RulesA1819To1829, &RulesA1830To1838,  &RulesA1839To1855, &RulesA1856To1865, &SharedA1866,      &RulesA1867,
    &RulesA1868To1877, &RulesA1878To1884,  &SharedA1885,      &RulesA1886To1891, &RulesA1892To1898, &RulesA1899To1904,
    &RulesA1905To1906,
};

extern constexpr CDiffTables SlotsA1602To1906 = Tables;

}  // namespace Draveth::Rules
