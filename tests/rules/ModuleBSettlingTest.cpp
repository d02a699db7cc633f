// Module B rules that settle a pair after some of their features, or before any.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Testing {
namespace {

const CTextArt Disc = {"...##...", ".######.", "########", "########", "########", "########", ".######.", "...##..."};

const CTextArt TwoBars = {"######", "######", "......", "######", "######"};

const CTextArt RightFoot = {"......##", "......##", "......##", "......##", "......##",
                            "......##", "......##", "......##", "########", "########"};

const CTextArt LeftFoot = {"##......", "##......", "##......", "##......", "##......",
                           "##......", "##......", "##......", "########", "########"};

const CTextArt Arch = {"########", "########", "##....##", "##....##", "##....##",
                       "##....##", "##....##", "##....##", "##....##", "##....##"};

/// A thick stroke that leans to the right as it runs down.
CTextArt Backslash() {
    CTextArt rows;
    for (int row = 0; row < 20; ++row)
        rows.push_back(std::string(row / 2, '.') + "#####" + std::string(10 - row / 2, '.'));
    return rows;
}

TEST(ModuleBSettlingRules, VerdictsKeepWhatWasPushedBeforeThem) {
    using enum DiffVerdict;
    const CTextArt bar(20, "###");
    const CTextArt block(8, "########");
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featuresBefore;
    } cases[] = {
        // A straight right side taller than two pens, measured between rays from the right; a round one goes on.
        {127, bar, FirstWins, 4},
        {127, Disc, None, 13},
        // Ink that fills its box.
        {150, block, SecondWins, 0},
        {150, Disc, None, 11},
        // A piece at the upper left wholly above another as large, after the ink balance alone.
        {151, TwoBars, FirstWins, 1},
        // A straight level top much wider than the height, before any feature; a round top is measured.
        {253, CTextArt(3, "####################"), FirstWins, 0},
        {253, Disc, None, 12},
        // The top of the lower half far to the right, after the classifiers' three measures.
        {467, RightFoot, FirstWins, 3},
        {467, LeftFoot, None, 3},
        // A deep bay under an arch, before any feature.
        {455, Arch, SecondWins, 0},
        {455, Disc, None, 11},
        // A straight right side whose lower end stands well to its upper end's right, after its first feature.
        {486, Backslash(), FirstWins, 1},
        {486, Disc, None, 7},
        // A top no wider than the bottom, after the ink balance and the ink's level.
        {514, block, FirstWins, 2},
    };
    for (const auto& [slot, art, verdict, featuresBefore] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art, u"Normal", Rules::ModuleB());
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.features.size(), featuresBefore) << "slot " << slot;
    }
}

TEST(ModuleBSettlingRules, ShortImagesSayNothing) {
    // Nine rows of ink make an image rectangle ten high. Lower images take back what the rules pushed, the block too,
    // and leave no verdict; from ten on they measure.
    const CTextArt shortBlock(8, "########");
    const CTextArt block(9, "########");
    for (const int slot : {383, 429}) {
        for (const std::u16string_view font : {u"Normal", u"Bold"}) {
            const CDiffAnswer answer = AskSlot(slot, shortBlock, font, Rules::ModuleB());
            EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
            EXPECT_EQ(answer.verdict, DiffVerdict::None) << "slot " << slot;
            EXPECT_THAT(answer.features, testing::IsEmpty()) << "slot " << slot;
            const CDiffAnswer tall = AskSlot(slot, block, font, Rules::ModuleB());
            EXPECT_TRUE(!tall.features.empty() || tall.verdict != DiffVerdict::None) << "slot " << slot;
        }
    }
}

TEST(ModuleBSettlingRules, ImagesBelowTheirLeastSizeHaveNoScore) {
    // Ink of n rows makes a character n + 1 high, and likewise for the width.
    const struct {
        int slot;
        CTextArt small;
        CTextArt large;
    } cases[] = {
        // Less than ten high, or less than ten wide.
        {488, CTextArt(8, "#########"), CTextArt(9, "#########")},
        {488, CTextArt(9, "########"), CTextArt(9, "#########")},
        // Less than eight high.
        {500, CTextArt(6, "######"), CTextArt(7, "######")},
        // Less than eight wide.
        {510, CTextArt(9, "######"), CTextArt(9, "#######")},
    };
    for (const auto& [slot, small, large] : cases) {
        const CDiffAnswer none = AskSlot(slot, small, u"Normal", Rules::ModuleB());
        EXPECT_EQ(none.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(none.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_TRUE(none.features.empty()) << "slot " << slot;
        const CDiffAnswer measured = AskSlot(slot, large, u"Normal", Rules::ModuleB());
        EXPECT_EQ(measured.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_FALSE(measured.features.empty()) << "slot " << slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
