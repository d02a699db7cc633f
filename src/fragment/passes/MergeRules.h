#pragma once

#include <span>
#include <vector>

#include "grapheme/GraphemeClasses.h"
#include "platform/corvix/Flags.h"

namespace Draveth {

/// What a merge rule asks of two neighbouring pieces, or puts up with.
enum class MergeCondition : uint16_t {
    Italic = 0x0001,         ///< only on an italic line
    TopsDiffer = 0x0002,     ///< the tops may differ
    BottomsDiffer = 0x0004,  ///< the bottoms may differ
    ThroughInk = 0x0008,     ///< only when the cut between the two crosses ink
    NarrowGap = 0x0010,      ///< only when that cut is at most a quarter of the line height wide
    LeftRaised = 0x0020,     ///< these four must match the readings' position marks
    RightRaised = 0x0040,
    LeftLowered = 0x0080,
    RightLowered = 0x0100,
    RightMerged = 0x0200,  ///< the right reading may itself come from a merge
    CleanStart = 0x0400,   ///< only when the left piece starts at a clean cut
    CleanEnd = 0x0800,     ///< only when the right piece ends at one
    Confirmed = 0x1000,    ///< only when the user patterns read the whole as the result
    Estimated = 0x2000,    ///< a structural rule may judge the merge
};
using MergeConditions = Cvx::CFlags<MergeCondition>;

/// Two readings side by side that may be the halves of one character.
struct FragmentMergeRule {
    Grapheme left;
    Grapheme right;
    Grapheme result;
    MergeConditions conditions;
    /// Added to the weight of the result when the cut between the halves is clean, and when it crosses ink.
    int cleanWeight;
    int inkWeight;
};

/// All the rules, in no particular order.
std::span<const FragmentMergeRule> GetMergeRuleTable();

/// The merge rules, arranged for look-up. They name one grapheme of each class of look-alikes.
class CFragmentMergeRules {
public:
    static const CFragmentMergeRules& Get();

    Grapheme ClassOf(Grapheme grapheme) const { return classes.Representative(grapheme); }
    bool IsLeftHalf(Grapheme shape) const { return leftHalves.Has(shape); }
    bool IsRightHalf(Grapheme shape) const { return rightHalves.Has(shape); }
    /// In the order of their results.
    std::span<const FragmentMergeRule> Find(Grapheme left, Grapheme right) const;

private:
    std::vector<FragmentMergeRule> rules;
    CGraphemeClasses classes;
    CGridSet leftHalves;
    CGridSet rightHalves;

    CFragmentMergeRules();
};

/// Adds the graphemes that must be recognised for those of the set to be put together from them.
void AddMergeRuleGraphemes(CGridSet& graphemes);

}  // namespace Draveth
