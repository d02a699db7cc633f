// Single differential rules on shapes that can be measured by hand.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using testing::ElementsAre;

constexpr int Undefined = INT32_MIN;

/// The feature that a ratio becomes.
constexpr int Ratio(int dividend, int divisor) {
    return dividend * 1024 / divisor * 256;
}

/// Two bars, one above the other.
CTextArt Stack(int upperHeight, int lowerHeight) {
    CTextArt rows(upperHeight + 2 + lowerHeight, "###");
    rows[upperHeight] = rows[upperHeight + 1] = "...";
    return rows;
}

const CTextArt Ring = {"######", "#....#", "#....#", "#....#", "#....#", "######"};

TEST(DifferentialRules, PlainShapesSettleThePair) {
    using enum DiffVerdict;
    const CTextArt bar(20, "###");
    const CTextArt& ring = Ring;
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
    } cases[] = {
        {464, Stack(14, 3), FirstWins},  {465, Stack(3, 14), None},
        {469, bar, FirstWins},           {471, Stack(3, 14), SecondWins},
        {473, ring, SecondWins},         {473, Stack(14, 3), FirstWins},
        {475, Stack(14, 3), FirstWins},  {475, Stack(9, 9), None},
        {481, Stack(31, 10), FirstWins}, {481, Stack(30, 10), None},
        {481, Stack(12, 10), None},      {481, Stack(11, 10), SecondWins},
        {483, bar, SecondWins},          {488, CTextArt(4, std::string(30, '#')), SecondWins},
        {641, bar, FirstWins},           {641, ring, None},
        {662, bar, FirstWins},           {642, ring, SecondWins},
        {695, bar, SecondWins},          {729, CTextArt(4, std::string(30, '#')), FirstWins},
    };
    for (const auto& [slot, art, verdict] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_TRUE(verdict != None || !answer.features.empty()) << "slot " << slot;
    }
}

TEST(DifferentialRules, BaysAreMeasuredOnTheirOwnSide) {
    const CTextArt arch = {
        "##########",  //
        "##########",  //
        "##......##",  //
        "##......##",  //
        "##......##",  //
        "##......##",  //
        "##......##",
    };
    EXPECT_THAT(AskSlot(487, arch).features, ElementsAre(0, 0, 0, 0, 0, 0, 0, Ratio(5, 8)));
    EXPECT_THAT(AskSlot(543, arch).features, ElementsAre(1024, 0, Ratio(5, 8), 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(AskSlot(536, arch).features, ElementsAre(0, 0, 0, 0, Ratio(5, 11), 0, 0, 0));
    // No stretch joins the ends of two pieces.
    EXPECT_THAT(AskSlot(521, Stack(3, 3)).features, ElementsAre(0, 0, 0, 0, 0, 0, 0, Undefined));
}

TEST(DifferentialRules, SizeThresholdsAreStrict) {
    // Ink of n rows makes a character n + 1 high. Below ten, the slant rule has nothing to say.
    EXPECT_EQ(AskSlot(575, CTextArt(8, "###")), (CDiffAnswer{Rules::RuleEnd::Completed, DiffVerdict::None, {}}));
    EXPECT_EQ(AskSlot(575, CTextArt(9, "###")).features.size(), 10u);
    // The holes of the lowest piece count only when it is taller than half of the character: 5 of 10 is not.
    EXPECT_THAT(AskSlot(534, Stack(2, 5)).features, ElementsAre(2048, Undefined, 0, 0, 0, 0));
    EXPECT_THAT(AskSlot(534, Stack(1, 6)).features, ElementsAre(2048, 0, 0, 0, 0, 0));
}

TEST(DifferentialRules, HolesAndCrossingsAreCounted) {
    // One hole, as wide as the ring is high: the proportions are 1.
    EXPECT_THAT(AskSlot(750, Ring).features, ElementsAre(1024, Ratio(6, 6), 0, 0, 0, 0));
    EXPECT_EQ(AskSlot(767, Ring), AskSlot(750, Ring));
    // The hole is four pixels wide, more than half the height of six.
    EXPECT_THAT(AskSlot(787, Ring).features, ElementsAre(1024, 0, 0, 0, 0));
    // Down the middle, four bars make eight changes and a ring four.
    const CTextArt bars = {"###", "...", "###", "...", "###", "...", "###"};
    EXPECT_THAT(AskSlot(766, bars).features, ElementsAre(0, 0, 0, 0, 1024));
    EXPECT_THAT(AskSlot(766, Ring).features, ElementsAre(0, 0, 0, 0, 0));
}

TEST(DifferentialRules, EarlyEndsKeepWhatWasPushed) {
    // A dot of two by two pixels is settled after the ink balance and the left side.
    const CDiffAnswer dot = AskSlot(713, {"##", "##"});
    EXPECT_EQ(dot.verdict, DiffVerdict::SecondWins);
    EXPECT_EQ(dot.features.size(), 3u);
    // Outside italics the rule has nothing to say; the empty slot never has.
    for (const int slot : {745, 746}) {
        const CDiffAnswer answer = AskSlot(slot, Ring);
        EXPECT_EQ(answer, (CDiffAnswer{Rules::RuleEnd::Completed, DiffVerdict::None, {}})) << slot;
    }
}

}  // namespace
}  // namespace Draveth::Testing
