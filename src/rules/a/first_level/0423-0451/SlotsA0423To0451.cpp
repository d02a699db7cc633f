#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA423, RuleA424, RuleA425, RuleA426, RuleA429, RuleA432, RuleA433, RuleA451, RuleB007, RuleB008,
    RuleB009, RuleB010, RuleB011;

constexpr CFirstLevelSlot Rows[] = {
    // Two stems with a bulge facing inwards on each side
    {423, RuleA423},
    // Takes hold of the character and decides nothing
    {424, RuleA424},
    // One tall upright stroke
    {425, RuleA425},
    // More than one stroke across the lower part, seen from the right
    {426, RuleA426},
    // Flanks without a bay
    {427, RuleB007},
    // An upper left corner that juts out
    {428, RuleB008},
    // An arch on two straight legs
    {429, RuleA429},
    // Two dips in the top or the bottom, or a middle stroke right of the centre
    {430, RuleB009},
    // Two dips in the bottom and an upper left corner that stands out
    {431, RuleB010},
    // One outline without holes, standing on the base line, with a plain foot on the lower left
    {432, RuleA432},
    // A tall stem with two arcs on its right, taken apart stroke by stroke
    {433, RuleA433},
    // A straight stroke on the left, or a left outline that does not swing out
    {450, RuleB011},
    // Two strokes joined at the bottom, with a deep bay between them at the top
    {451, RuleA451},
};

extern constexpr CFirstLevelTable SlotsA0423To0451 = Rows;

}  // namespace Draveth::Rules
