// Differential rules that settle a pair or say nothing on plain shapes, which the sweeps pass over.

#include <algorithm>

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using testing::ElementsAre;

/// A small bar over a tall one, and the other way round.
CTextArt SmallOverTall() {
    CTextArt rows = {"###", "###", "###", "...", "..."};
    rows.resize(rows.size() + 14, "###");
    return rows;
}

CTextArt TallOverSmall() {
    CTextArt rows = SmallOverTall();
    std::ranges::reverse(rows);
    return rows;
}

const CTextArt Ring = {"######", "#....#", "#....#", "#....#", "#....#", "######"};

/// A loop on a stem: a hole in the upper half of a tall piece.
const CTextArt Loop = {
    "######", "#....#", "#....#", "#....#", "#....#", "######",
    "##....", "##....", "##....", "##....", "##....", "##....",
};

const CTextArt Cup = {
    "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "########", "########",
};

/// Two dots side by side over a bar.
const CTextArt Dots = {
    "##...##", "##...##", ".......", ".......", "#######", "#######", "#######", "#######",
    "#######", "#######", "#######", "#######", "#######", "#######", "#######", "#######",
};

TEST(DifferentialRulesA1148, PlainShapesSettleThePair) {
    using enum DiffVerdict;
    const CTextArt bar(20, "###");
    const CTextArt block(10, std::string(10, '#'));
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
    } cases[] = {
        {1151, Loop, FirstWins},
        {1151, Ring, None},  // a hole, but not in the upper half alone
        {1195, Ring, SecondWins},
        {1195, bar, None},  // the top piece has one hole, or none
        {1205, SmallOverTall(), SecondWins},
        {1205, TallOverSmall(), None},  // a small piece over a tall one
        {1209, Dots, SecondWins},
        {1209, SmallOverTall(), None},  // two marks over a body
        {1219, block, FirstWins},
        {1219, Ring, FirstWins},  // convex and filling the character
        {1219, bar, FirstWins},
        {1219, Cup, None},  // a plain top, or a bay in it
    };
    for (const auto& [slot, art, verdict] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_TRUE(verdict != None || !answer.features.empty()) << "slot " << slot;
    }
}

TEST(DifferentialRulesA1148, SomeFontTypesSayNothing) {
    const CDiffAnswer nothing = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    EXPECT_EQ(AskSlot(1160, Ring, u"Italic"), nothing);
    EXPECT_EQ(AskSlot(1209, Ring, u"Printer"), nothing);
    // The plain type counts the ring's hole.
    EXPECT_THAT(AskSlot(1160, Ring).features, ElementsAre(1024, 0, 0, 0, 0));
}

}  // namespace
}  // namespace Draveth::Testing
