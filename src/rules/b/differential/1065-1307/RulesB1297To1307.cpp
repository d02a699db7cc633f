#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftWindows.h"

namespace Draveth::Rules {

DiffRule RuleA3094, RuleA3096, RuleA3102, RuleA3106, RuleA3107, RuleA3111, RuleA3114;
void PushRightBayAndBottom(CDiffRun& run);
bool SettlesOrMeasuresBehindCorner(CDiffRun& run);
bool SettlesOrMeasuresRightValley(CDiffRun& run);

// How far the ink of the top left window lies right of that of the bottom left one, in widths, and where a low ray
// from the left meets ink against the upper left, in pens.
void RuleB1299(CDiffRun& run) {
    PushLeftWindowsAndLowEntry(run);
    run.PushPair(DistancesThenWeights);
}

// The bay from the left of the right side and how low the right half's bottom lies: the opening of module A's 3100.
void RuleB1300(CDiffRun& run) {
    PushRightBayAndBottom(run);
}

// What rays from the upper right corner and from the lower right come out into, how far the first drops in the lower
// half's pen widths, and whether the upper right piece has a hole. A small piece under the upper right, level with or
// below the middle of the right side, is the first reading.
void RuleB1302(CDiffRun& run) {
    if (SettlesOrMeasuresBehindCorner(run))
        return;
    if (run.IsBold())
        run.PushPair(Distances + OmnifontPairScore);
    else
        run.PushPair(Weights);
}

// Unless the face is italic, the valley from the left of the right side and the large holes of the piece met from
// the top: the opening of module A's 3113.
void RuleB1306(CDiffRun& run) {
    SettlesOrMeasuresRightValley(run);
}

// Slots 1297, 1298, 1301, 1303, 1304, 1305 and 1307 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1297, RuleA3094, 6},  {1298, RuleA3096, 6}, {1299, RuleB1299, 9},  {1300, RuleB1300, 9},
    {1301, RuleA3102, 8},  {1302, RuleB1302, 7}, {1303, RuleA3106, 14}, {1304, RuleA3107, 6},
    {1305, RuleA3111, 11}, {1306, RuleB1306, 7}, {1307, RuleA3114, 13},
};

extern constexpr CDiffTable RulesB1297To1307 = Rows;

}  // namespace Draveth::Rules
