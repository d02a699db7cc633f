#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA426, RuleB000, RuleB001, RuleB002, RuleB003, RuleB004, RuleB005, RuleB007, RuleB008, RuleB009,
    RuleB010, RuleB011;

constexpr CFirstLevelSlot Rows[] = {
    // Wide and in pieces, or a deep bay in the right side
    {0, RuleB000},
    // Bays in the sides, notches in the top, holes, or a small piece between two
    {1, RuleB001},
    // A tall piece on the left and a small low one on the right
    {2, RuleB002},
    // A notched top, or many strokes across the middle
    {3, RuleB003},
    // At most one stroke across the lower part
    {4, RuleB004},
    // More than one stroke across the lower part
    {5, RuleB005},
    // The same, a little lower: one rule with module A's slot 426, written once there, so a change to it changes both
    {6, RuleA426},
    // Flanks without a bay
    {7, RuleB007},
    // An upper left corner that juts out
    {8, RuleB008},
    // Notches at the top or the bottom, or a left side past the middle
    {9, RuleB009},
    // Notches in a level bottom
    {10, RuleB010},
    // The strokes at the lower left
    {11, RuleB011},
};

extern constexpr CFirstLevelTable SlotsB0000To0011 = Rows;

}  // namespace Draveth::Rules
