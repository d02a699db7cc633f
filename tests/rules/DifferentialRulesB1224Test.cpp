// Module B rules that share most of their steps with module-A rules and part from them in one step: what a ray from
// the top measures of a ring, how long a single hole must be to settle a flat right piece in bold, and where a small
// upper right piece of three is looked for.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

constexpr int Undefined = INT32_MIN;

/// A ring: a ray from the top at three quarters of the width crosses the top stroke into the hole.
CTextArt Ring() {
    CTextArt rows(4, "....##########....");
    rows.insert(rows.begin(), "..................");
    for (int row = 0; row < 12; ++row)
        rows.push_back("####..........####");
    for (int row = 0; row < 4; ++row)
        rows.push_back("....##########....");
    return rows;
}

TEST(ModuleBTopRay, MeasuresTheTopStrokeWhereTheRayComesOutIntoAHole) {
    // Module A's near twin measures only where the ray stays on one stroke.
    const CDiffAnswer second = AskSlot(1252, Ring(), u"Normal", Rules::ModuleB());
    const CDiffAnswer first = AskSlot(2994, Ring(), u"Normal", Rules::ModuleA());
    ASSERT_EQ(second.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(first.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(second.verdict, DiffVerdict::None);
    ASSERT_EQ(first.verdict, DiffVerdict::None);
    ASSERT_EQ(second.features.size(), 10u);
    EXPECT_NE(second.features[0], Undefined);
    EXPECT_EQ(first.features[0], Undefined);
}

/// A stem at the left and apart from it a block with a flat right side and one square hole `holeSide` pixels long.
CTextArt StemBesideBlockWithHole(int holeSide) {
    CTextArt rows;
    for (int row = 0; row < 20; ++row) {
        std::string line = "###....############";
        if (row >= 8 && row < 8 + holeSide)
            line.replace(11, holeSide, std::string(holeSide, '.'));
        rows.push_back(line);
    }
    return rows;
}

TEST(ModuleBRightPieceHoles, OnlyAHoleLongerThanThreePixelsSettlesAFlatSideInBold) {
    using enum DiffVerdict;
    const struct {
        const Rules::CRuleModule& module;
        int slot;
        int holeSide;
        DiffVerdict verdict;
    } cases[] = {
        // Module A's near twin already settles for a hole three pixels long.
        {Rules::ModuleA(), 2978, 3, FirstWins},
        {Rules::ModuleB(), 1244, 3, None},
        {Rules::ModuleB(), 1244, 4, FirstWins},
    };
    for (const auto& [module, slot, holeSide, verdict] : cases) {
        const CDiffAnswer answer = AskSlot(slot, StemBesideBlockWithHole(holeSide), u"Bold", module);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot << ", hole " << holeSide;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", hole " << holeSide;
    }
}

/// An L whose foot reaches the lower right, a small square at the upper right and below it a ring.
CTextArt FootWithSquareAboveRing() {
    CTextArt rows(30, std::string(30, '.'));
    for (int row = 0; row < 30; ++row)
        rows[row].replace(0, 3, "###");
    for (int row = 27; row < 30; ++row)
        rows[row] = std::string(30, '#');
    for (int row = 2; row < 6; ++row)
        rows[row].replace(22, 6, "######");
    for (int row = 10; row < 21; ++row)
        rows[row].replace(12, 13, row >= 13 && row < 18 ? "####.....####" : "#############");
    return rows;
}

TEST(ModuleBRightPieceBays, ASmallUpperRightPieceOverARingSettlesWhereTheLeftRunsIntoTheLowerRight) {
    // Module A's near twin looks for that piece only where the leftmost and the lower right lie apart.
    const CDiffAnswer second = AskSlot(1254, FootWithSquareAboveRing(), u"Normal", Rules::ModuleB());
    const CDiffAnswer first = AskSlot(3000, FootWithSquareAboveRing(), u"Normal", Rules::ModuleA());
    EXPECT_EQ(second.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(second.verdict, DiffVerdict::SecondWins);
    EXPECT_EQ(first.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(first.verdict, DiffVerdict::None);
}

}  // namespace
}  // namespace Draveth::Testing
