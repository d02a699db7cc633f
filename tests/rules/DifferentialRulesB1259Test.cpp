// Module B rules that settle a pair when a small piece stands above a tall one in the right half or by how the left
// half's tops lie, and those that say nothing for some images or font types.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

/// A small piece at the upper right over a tall block, `blankRows` rows below it. With no blank row the block's top
/// only reaches under the left of the image, so that the two pieces stay apart, one row below the small one.
CTextArt SmallPieceOverBlock(int blankRows) {
    CTextArt rows(3, "........###.");
    if (blankRows == 0) {
        rows.push_back("#####.......");
        rows.push_back("#####.......");
    }
    for (int row = 0; row < blankRows; ++row)
        rows.push_back("............");
    while (rows.size() < 24)
        rows.push_back("############");
    return rows;
}

TEST(ModuleBRightPieces, SmallPieceOverTallOneSettlesByItsGap) {
    using enum DiffVerdict;
    const struct {
        int slot;
        int blankRows;
        DiffVerdict verdict;
        size_t features;
    } cases[] = {
        // The first asks for a gap of two rows between the pieces, the second for one.
        {1262, 1, FirstWins, 0},
        {1262, 0, None, 10},
        {1263, 0, FirstWins, 0},
        {1263, 1, FirstWins, 0},
    };
    for (const auto& [slot, blankRows, verdict, features] : cases) {
        const CDiffAnswer answer = AskSlot(slot, SmallPieceOverBlock(blankRows), u"Normal", Rules::ModuleB());
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot << ", " << blankRows << " blank rows";
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << blankRows << " blank rows";
        EXPECT_EQ(answer.features.size(), features) << "slot " << slot << ", " << blankRows << " blank rows";
    }
}

/// Three tall stems on a low base, their tops on one row with deep notches between them, or one tall stem at the left
/// of a low block.
CTextArt TopsOnBase(bool levelTops) {
    CTextArt rows(16, levelTops ? "###..###..###................." : "###...........................");
    while (rows.size() < 24)
        rows.push_back("##############################");
    return rows;
}

TEST(ModuleBLeftTops, SettlesByHowTheLeftHalfsUpperRightLiesAgainstItsTop) {
    using enum DiffVerdict;
    const struct {
        const Rules::CRuleModule& module;
        int slot;
        bool levelTops;
        DiffVerdict verdict;
        size_t features;
    } cases[] = {
        // Module B settles for the second reading when the upper right lies well below the top; module A's near
        // twin takes that drop the other way round and measures on.
        {Rules::ModuleB(), 1266, false, SecondWins, 2},
        {Rules::ModuleA(), 3034, false, None, 7},
        // Level tops with a notch between them deeper than the pen are the first reading for both.
        {Rules::ModuleB(), 1266, true, FirstWins, 3},
        {Rules::ModuleA(), 3034, true, FirstWins, 3},
    };
    for (const auto& [module, slot, levelTops, verdict, features] : cases) {
        const CDiffAnswer answer = AskSlot(slot, TopsOnBase(levelTops), u"Normal", module);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot;
        EXPECT_EQ(answer.features.size(), features) << "slot " << slot;
    }
}

TEST(ModuleBRightPieces, NarrowImagesAndSomeFaceTypesSayNothing) {
    const CTextArt narrow(20, "########");
    const CTextArt wide(20, "############");
    const struct {
        int slot;
        const CTextArt& art;
        std::u16string_view font;
        bool measures;
    } cases[] = {
        {1283, narrow, u"Normal", false}, {1283, wide, u"Normal", true},  {1303, narrow, u"Normal", false},
        {1303, wide, u"Normal", true},    {1304, wide, u"Bold", false},   {1304, wide, u"Italic", false},
        {1304, wide, u"Normal", true},    {1306, wide, u"Italic", false}, {1306, wide, u"Bold", true},
    };
    for (const auto& [slot, art, font, measures] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art, font, Rules::ModuleB());
        EXPECT_EQ(answer.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_EQ(answer.features.empty(), !measures) << "slot " << slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
