// Differential rules that settle a pair on a plain shape, and the rule that closes gaps on a copy before it measures.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "shape/RecognizerImage.h"

namespace Draveth::Testing {
namespace {

constexpr int Undefined = INT32_MIN;

// A ring over a bar and the other way round, with white between them.
const CTextArt RingOverBar = {"######", "#....#", "#....#", "######", "......", "######", "######"};
const CTextArt BarOverRing = {"######", "######", "......", "######", "#....#", "#....#", "######"};

// A small block above and to the right of a wide body that begins below it.
const CTextArt MarkOverBody = {
    "....####", "....####", "....####", "....####", "....####", "........", "########", "########",
    "########", "########", "########", "########", "########", "########", "########", "########",
};

// Two small blocks over a wide body.
const CTextArt TwoMarksOverBody = {
    "##....##", "##....##", "........", "########", "########", "########", "########",
    "########", "########", "########", "########", "########", "########",
};

const CTextArt Apex = {"...#...", "..###..", ".#####.", "#######"};

const CTextArt Ring = {"######", "#....#", "#....#", "#....#", "#....#", "######"};

TEST(SettlingRules, PlainShapesSettleThePairAfterTheirStatedFeatures) {
    using enum DiffVerdict;
    const CTextArt bar(20, "###");
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featuresBefore;
    } cases[] = {
        // The hole that a ray down the middle comes out into lies above the middle, or the piece below it.
        {905, RingOverBar, SecondWins, 0},
        {905, BarOverRing, FirstWins, 0},
        {905, Ring, None, 4},
        {912, bar, FirstWins, 0},
        {912, Ring, None, 10},
        // The two upper corners are one point.
        {921, Apex, FirstWins, 2},
        {926, MarkOverBody, SecondWins, 0},
        {936, bar, FirstWins, 0},
        // Three pieces, and the flag that says so.
        {979, TwoMarksOverBody, SecondWins, 1},
        {979, Ring, None, 12},
        // A hole in the lower right piece; without one only bold type has features.
        {1002, Ring, FirstWins, 0},
        {1002, bar, None, 0},
        {1003, Ring, FirstWins, 0},
        {1003, bar, None, 0},
    };
    for (const auto& [slot, art, verdict, featuresBefore] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.features.size(), featuresBefore) << "slot " << slot;
    }
}

TEST(SettlingRules, SmallImagesHaveNoScore) {
    const CDiffAnswer none = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    // Ink of n rows makes a character n + 1 high, and likewise for the width.
    EXPECT_EQ(AskSlot(910, CTextArt(8, "###")), none);
    EXPECT_EQ(AskSlot(910, CTextArt(9, "###")).features.size(), 20u);
    EXPECT_EQ(AskSlot(922, CTextArt(12, "####")), none);
    EXPECT_EQ(AskSlot(922, CTextArt(12, "#####")).features.size(), 11u);
    EXPECT_EQ(AskSlot(922, CTextArt(4, "##########")), none);
}

/// A tall stroke on the right and a low block on the left, some columns apart.
CTextArt StemAndFoot(int gap) {
    CTextArt rows(13, std::string(gap, '.') + "##");
    for (int row = 10; row < 13; ++row)
        rows[row] = "#####" + rows[row].substr(5);
    return rows;
}

TEST(SettlingRules, GapsAreClosedOnACopyOnly) {
    const Rules::CDiffSlot& row = *Rules::ModuleA().FindDifferential(958);
    // The left side runs from the lower left corner to the upper left; it is there only once the foot is joined to
    // the stem, which happens when they lie less than half the width apart.
    const struct {
        int gap;
        bool isJoined;
    } cases[] = {{9, true}, {11, false}};
    for (const auto& [gap, isJoined] : cases) {
        const CRuleSample sample = SampleFromArt(StemAndFoot(gap));
        auto context = sample.Context();
        const CDiffAnswer answer = Ask(row, context);
        ASSERT_EQ(answer.end, Rules::RuleEnd::Completed) << gap;
        ASSERT_EQ(answer.features.size(), 28u) << gap;
        EXPECT_EQ(answer.features[4] != Undefined, isJoined) << gap;
        EXPECT_EQ(answer.features[5] != Undefined, isJoined) << gap;
        // The character itself keeps its two pieces, and is locked against edits.
        EXPECT_EQ(context.Tools().CountContours(0_fx), 2) << gap;
        EXPECT_TRUE(context.Tools().Image()->IsLocked()) << gap;
    }
}

TEST(SettlingRules, AnHWithNotchesAtBothEndsIsTheFirstReading) {
    CTextArt letter(13, "##.....##");
    letter[6] = "#########";
    const CDiffAnswer answer = AskSlot(958, letter);
    EXPECT_EQ(answer.verdict, DiffVerdict::FirstWins);
    // Its sides are joined round one outline, and the top and the bottom are notched.
    EXPECT_THAT(answer.features, testing::ElementsAre(0, 1024));
}

}  // namespace
}  // namespace Draveth::Testing
