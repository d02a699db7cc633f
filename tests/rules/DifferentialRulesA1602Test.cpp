// Differential rules that serve several slots, leave low or italic characters unscored, and settle the pair after
// some of their features.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

TEST(DifferentialRulesA1602, SlotsWithOneBodyRunOneFunction) {
    const Rules::CDiffSlot* inA = Rules::ModuleA().FindDifferential(1720);
    const Rules::CDiffSlot* inB = Rules::ModuleB().FindDifferential(706);
    ASSERT_TRUE(inA && inB);
    EXPECT_EQ(inA->rule, inB->rule);
    EXPECT_EQ(Rules::ModuleA().FindDifferential(1664)->rule, Rules::ModuleA().FindDifferential(1665)->rule);
}

TEST(DifferentialRulesA1602, LowAndItalicCharactersHaveNoScore) {
    const CDiffAnswer none = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    // Ink of n rows makes a character n + 1 high.
    EXPECT_EQ(AskSlot(1732, CTextArt(8, "######")), none);
    EXPECT_EQ(AskSlot(1732, CTextArt(9, "######")).features.size(), 11u);
    EXPECT_EQ(AskSlot(1732, CTextArt(9, "######"), u"Italic"), none);
    EXPECT_EQ(AskSlot(1707, CTextArt(3, "######")), none);
    EXPECT_EQ(AskSlot(1707, CTextArt(4, "######")).features.size(), 2u);
    EXPECT_EQ(AskSlot(1713, CTextArt(9, "######")), none);
}

TEST(DifferentialRulesA1602, PlainShapesSettleThePairAfterTheirStatedFeatures) {
    using enum DiffVerdict;
    CTextArt cup(8, "#....#");
    cup.insert(cup.end(), 2, "######");
    const CTextArt ring = {"######", "#....#", "#....#", "#....#", "#....#", "######"};
    const CTextArt block(9, "######");
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featuresBefore;
    } cases[] = {
        // A plain first stroke in an image less than two and a half times as high as wide.
        {1707, block, FirstWins, 2},
        // A flat bottom with both lower corners at its level.
        {1708, block, FirstWins, 0},
        {1708, ring, FirstWins, 0},
        // No notch between the tops: all sixteen features are pushed first.
        {1712, block, FirstWins, 16},
        // Straight inner sides over a low join.
        {1735, cup, FirstWins, 0},
        {1735, block, None, 17},
    };
    for (const auto& [slot, art, verdict, featuresBefore] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.features.size(), featuresBefore) << "slot " << slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
