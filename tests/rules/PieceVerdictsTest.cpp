// Differential rules that settle a pair, or give no score, on plain shapes of one or two pieces; and where one looks
// for the hole that it measures.

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

// A tall block over a short one, with white between them.
const CTextArt TallOverShort = {"####", "####", "####", "####", "####", "####", "....", "####", "####"};
const CTextArt TwoWideBars = {"##########", "##########", "..........", "..........", "##########", "##########"};
// A small block over a tall body.
const CTextArt SmallOverTall = {"..##....", "..##....", "........", "########", "########", "########", "########",
                                "########", "########", "########", "########", "########", "########", "########"};
// A small ring over a tall body.
const CTextArt SmallRingOverTall = {"###.....", "#.#.....", "###.....", "........", "########",
                                    "########", "########", "########", "########", "########",
                                    "########", "########", "########", "########", "########"};
const CTextArt ThreeStems(8, "#.#.#");
const CTextArt TwoHoles = {"#####", "#...#", "#...#", "#####", "#...#", "#...#", "#####"};
const CTextArt TwoLargeHoles = {"######", "#....#", "#....#", "#....#", "######",
                                "#....#", "#....#", "#....#", "######"};
const CTextArt OpenRight = {"########", "#.......", "#.......", "#.......", "#.......", "#.......", "########"};

TEST(PieceVerdicts, PlainShapesSettleThePairAfterTheirStatedFeatures) {
    using enum DiffVerdict;
    const CTextArt bar(12, "####");
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featuresBefore;
    } cases[] = {
        // A body much taller than the piece under it, which stays above the base line.
        {1009, TallOverShort, FirstWins, 0},
        // Two low pieces of like height; a short one over a tall one.
        {1015, TwoWideBars, FirstWins, 1},
        {1015, SmallOverTall, SecondWins, 1},
        // A deep bay in the right side.
        {1047, OpenRight, FirstWins, 0},
        // The corners of the halves joined across the top and the bottom of a wide image; shallow sides in a narrow
        // one.
        {1051, TwoWideBars, FirstWins, 0},
        {1051, bar, SecondWins, 0},
        // A ray from the left low down that crosses three strokes.
        {1100, ThreeStems, FirstWins, 2},
        // The upper end of the left side is the top left corner.
        {1119, bar, FirstWins, 6},
        // A small top piece with one hole; two holes stacked under the middle of the top.
        {1129, SmallRingOverTall, SecondWins, 0},
        {1129, TwoHoles, SecondWins, 3},
        // A large piece with two holes taller than a quarter of the height.
        {1135, TwoHoles, FirstWins, 0},
        // A bottom without dents.
        {1142, bar, FirstWins, 0},
        // Two holes longer than three pixels in the lower piece.
        {1145, TwoLargeHoles, FirstWins, 0},
    };
    for (const auto& [slot, art, verdict, featuresBefore] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.features.size(), featuresBefore) << "slot " << slot;
    }
}

TEST(PieceVerdicts, ImagesLowerThanTenPixelsHaveNoScore) {
    const CDiffAnswer none = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    // Ink of n rows makes a character n + 1 high.
    EXPECT_EQ(AskSlot(1119, CTextArt(8, "####")), none);
    EXPECT_EQ(AskSlot(1119, CTextArt(9, "####")).verdict, DiffVerdict::FirstWins);
}

TEST(PieceVerdicts, TheBoldMiddleHoleIsSoughtFromTheHalfWayPoint) {
    // Eleven columns wide with its margin, so the half-way point lies a column right of the middle, where a narrow
    // hole stands; the middle column is solid ink.
    CTextArt art(12, "##########");
    for (int row = 4; row <= 7; ++row)
        art[row] = "#####.####";
    auto sample = SampleFromArt(art);
    sample.fontType = u"Bold";
    auto context = sample.Context();
    const CDiffAnswer answer = Ask(*Rules::ModuleA().FindDifferential(1097), context);
    ASSERT_EQ(answer.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(answer.features.size(), 15u);
    EXPECT_NE(answer.features[11], INT32_MIN);
    EXPECT_NE(answer.features[12], INT32_MIN);
}

}  // namespace
}  // namespace Draveth::Testing
