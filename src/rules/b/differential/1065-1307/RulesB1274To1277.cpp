#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3044, RuleA3045, RuleA3047;
bool SettlesOrMeasuresEndPieces(CDiffRun& run);

// The holes of the piece that holds both the leftmost and the rightmost pixel, or the bay and holes of the rightmost
// piece: the opening of module A's 3049.
void RuleB1277(CDiffRun& run) {
    SettlesOrMeasuresEndPieces(run);
}

// Slots 1274, 1275 and 1276 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1274, RuleA3044, 11},
    {1275, RuleA3045, 10},
    {1276, RuleA3047, 7},
    {1277, RuleB1277, 16},
};

extern constexpr CDiffTable RulesB1274To1277 = Rows;

}  // namespace Draveth::Rules
