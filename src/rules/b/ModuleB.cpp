#include "rules/b/ModuleB.h"

namespace Draveth::Rules {

extern const CFirstLevelTable SlotsB000To011;
extern const CDiffTables SlotsB012To111;
extern const CDiffTables SlotsB112To151;
extern const CDiffTables SlotsB152To164;
extern const CDiffTables SlotsB165To231;
extern const CDiffTables SlotsB232To307;
extern const CDiffTables SlotsB308To522;
extern const CDiffTables SlotsB430To485;
extern const CDiffTables SlotsB486To522;
extern const CDiffTables SlotsB523To532;
extern const CDiffTables SlotsB533To538;
extern const CDiffTables SlotsB539To548;
extern const CDiffTables SlotsB549To560;
extern const CDiffTables SlotsB561To578;
extern const CDiffTables SlotsB563;
extern const CDiffTables SlotsB579To591;
extern const CDiffTables SlotsB592To802;
extern const CDiffTables SlotsB706;
extern const CDiffTables SlotsB803To899;
extern const CDiffTables SlotsB864To865;
extern const CDiffTables SlotsB900To1042;
extern const CDiffTables SlotsB1043;
extern const CDiffTables SlotsB1044To1064;
extern const CDiffTables SlotsB1065To1181;
extern const CDiffTables SlotsB1182To1258;
extern const CDiffTables SlotsB1224To1228;
extern const CDiffTables SlotsB1229To1243;
extern const CDiffTables SlotsB1244;
extern const CDiffTables SlotsB1245To1251;
extern const CDiffTables SlotsB1252;
extern const CDiffTables SlotsB1253To1258;
extern const CDiffTables SlotsB1259To1264;
extern const CDiffTables SlotsB1265To1273;
extern const CDiffTables SlotsB1274To1277;
extern const CDiffTables SlotsB1278To1283;
extern const CDiffTables SlotsB1284To1296;
extern const CDiffTables SlotsB1297To1307;
extern const CDiffTables SlotsB1308To1504;
extern const CDiffTables SlotsB1308To1319;
extern const CDiffTables SlotsB1320To1333;
extern const CDiffTables SlotsB1334To1346;
extern const CDiffTables SlotsB1347To1356;
extern const CDiffTables SlotsB1357To1366;
extern const CDiffTables SlotsB1367To1372;
extern const CDiffTables SlotsB1373To1384;
extern const CDiffTables SlotsB1385To1396;
extern const CDiffTables SlotsB1397To1410;
extern const CDiffTables SlotsB1411To1418;
extern const CDiffTables SlotsB1419To1424;
extern const CDiffTables SlotsB1425To1430;
extern const CDiffTables SlotsB1431To1437;
extern const CDiffTables SlotsB1438To1446;
extern const CDiffTables SlotsB1447To1454;
extern const CDiffTables SlotsB1455To1462;
extern const CDiffTables SlotsB1463To1471;
extern const CDiffTables SlotsB1472To1480;
extern const CDiffTables SlotsB1481To1488;
extern const CDiffTables SlotsB1489To1496;
extern const CDiffTables SlotsB1497To1504;
extern const CDiffTables SlotsB1505To1514;
extern const CDiffTables SlotsB1515To1523;
extern const CDiffTables SlotsB1524To1532;
extern const CDiffTables SlotsB1533To1542;
extern const CDiffTables SlotsB1543To1552;
extern const CDiffTables SlotsB1553To1564;
extern const CDiffTables SlotsB1565To1575;
extern const CDiffTables SlotsB1576To1588;
extern const CDiffTables SlotsB1589To1602;
extern const CDiffTables SlotsB1603To1614;
extern const CDiffTables SlotsB1615To1625;
extern const CDiffTables SlotsB1626To1642;
extern const CDiffTables SlotsB1643To1652;
extern const CDiffTables SlotsB1653To1659;
extern const CDiffTables SlotsB1660To1662;
extern const CDiffTables SlotsB1663To1679;
extern const CDiffTables SlotsB1680To1689;
extern const CDiffTables SlotsB1690To1700;
extern const CDiffTables SlotsB1701To1712;
extern const CDiffTables SlotsB1713To1723;
extern const CDiffTables SlotsB1724To1725;
extern const CUnitTable EntriesB1726To1742;
extern const CUnitTable PredicateB1727;
extern const CUnitTable PredicatesB1729To1735;
extern const CUnitTable PredicatesB1737To1743;

CRuleModule& ModuleB() {
    constexpr int SlotCount = 1744;
    // Never destroyed: the engine may be shut down, and withdraw the module, while the process exits.
    static CRuleModule& module = *new CRuleModule(
        RuleModuleBId, SlotCount,
        {
            SlotsB000To011,
        },
        {
            SlotsB012To111,   SlotsB112To151,   SlotsB152To164,   SlotsB165To231,   SlotsB232To307,   SlotsB308To522,
            SlotsB430To485,   SlotsB486To522,   SlotsB523To532,   SlotsB533To538,   SlotsB539To548,   SlotsB549To560,
            SlotsB561To578,   SlotsB563,        SlotsB579To591,   SlotsB592To802,   SlotsB706,        SlotsB803To899,
            SlotsB864To865,   SlotsB900To1042,  SlotsB1043,       SlotsB1044To1064, SlotsB1065To1181, SlotsB1182To1258,
            SlotsB1224To1228, SlotsB1229To1243, SlotsB1244,       SlotsB1245To1251, SlotsB1252,       SlotsB1253To1258,
            SlotsB1259To1264, SlotsB1265To1273, SlotsB1274To1277, SlotsB1278To1283, SlotsB1284To1296, SlotsB1297To1307,
            SlotsB1308To1504, SlotsB1308To1319, SlotsB1320To1333, SlotsB1334To1346, SlotsB1347To1356, SlotsB1357To1366,
            SlotsB1367To1372, SlotsB1373To1384, SlotsB1385To1396, SlotsB1397To1410, SlotsB1411To1418, SlotsB1419To1424,
            SlotsB1425To1430, SlotsB1431To1437, SlotsB1438To1446, SlotsB1447To1454, SlotsB1455To1462, SlotsB1463To1471,
            SlotsB1472To1480, SlotsB1481To1488, SlotsB1489To1496, SlotsB1497To1504, SlotsB1505To1514, SlotsB1515To1523,
            SlotsB1524To1532, SlotsB1533To1542, SlotsB1543To1552, SlotsB1553To1564, SlotsB1565To1575, SlotsB1576To1588,
            SlotsB1589To1602, SlotsB1603To1614, SlotsB1615To1625, SlotsB1626To1642, SlotsB1643To1652, SlotsB1653To1659,
            SlotsB1660To1662, SlotsB1663To1679, SlotsB1680To1689, SlotsB1690To1700, SlotsB1701To1712, SlotsB1713To1723,
            SlotsB1724To1725,
        },
        {
            EntriesB1726To1742,
            PredicateB1727,
            PredicatesB1729To1735,
            PredicatesB1737To1743,
        });
    return module;
}

}  // namespace Draveth::Rules
