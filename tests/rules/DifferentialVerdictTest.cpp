// Differential rules that settle a pair, or say nothing, for plain shapes and font types.

#include <string>

#include <gtest/gtest.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

/// A square ring with a wall of two pixels.
CTextArt Ring(int side) {
    CTextArt rows(side, "##" + std::string(side - 4, '.') + "##");
    rows[0] = rows[1] = rows[side - 2] = rows[side - 1] = std::string(side, '#');
    return rows;
}

const CTextArt Bar(16, "###");

/// A thick top over a stem, with a deep bay opening to the right low down.
const CTextArt LowBay = {"########", "########", "########", "########",
                         "##......", "##......", "##......", "########"};

/// Two small marks apart above a wide bottom piece.
const CTextArt MarksAboveBody = {"##....##", "##....##", "........", "........", "########",
                                 "########", "########", "########", "########"};

/// A small mark at the top left, beside and above a tall stem.
const CTextArt MarkBesideStem = {"##......", "##......", "...###..", "...###..", "...###..", "...###..",
                                 "...###..", "...###..", "...###..", "...###..", "...###..", "...###..",
                                 "...###..", "...###..", "...###..", "...###.."};

/// A z, whose diagonal leaves white above the bottom bar at the lower left.
const CTextArt LetterZ = {"##########", "##########", "......###.", ".....###..", "....###...",
                          "...###....", "..###.....", ".###......", "##########", "##########"};

/// A u: two stems joined at the bottom.
const CTextArt LetterU = {"##....##", "##....##", "##....##", "##....##", "##....##", "##....##",
                          "##....##", "##....##", "##....##", "##....##", "########", "########"};

TEST(DifferentialVerdicts, PlainShapesSettleThePair) {
    using enum DiffVerdict;
    const struct {
        int slot;
        CTextArt art;
        DiffVerdict verdict;
        size_t featuresKept;
    } cases[] = {
        // A tall piece with one large hole.
        {870, Ring(12), FirstWins, 0},
        {870, Bar, None, 8},
        {871, Ring(12), FirstWins, 0},
        {871, Bar, None, 9},
        // A large round hole, after the features of the sides.
        {846, Ring(12), SecondWins, 6},
        // A rule that only decides: a deep low bay, or nothing at all.
        {850, LowBay, SecondWins, 0},
        {850, Bar, None, 0},
        // Both top corners on small marks of their own.
        {797, MarksAboveBody, SecondWins, 0},
        {797, Bar, None, 8},
        // Clear room above and below the lower left of one wide contour: the first reading, with the block and
        // both clearances kept.
        {1359, LetterZ, FirstWins, 12},
        {1359, Bar, None, 15},
        // A short mark above the top of a tall stem: the second reading, before anything is pushed.
        {1373, MarkBesideStem, SecondWins, 0},
        {1373, Bar, None, 16},
        // A bay opening upwards low on the right, straight at the middle: the first reading after two features.
        {1374, LetterU, FirstWins, 2},
        {1374, Bar, None, 10},
    };
    for (const auto& [slot, art, verdict, featuresKept] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot;
        EXPECT_EQ(answer.verdict, verdict) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.features.size(), featuresKept) << "slot " << slot << ", " << art.size() << " rows";
    }
}

TEST(DifferentialVerdicts, SomeFontTypesGetNoScoreOrTheClassifiersAlone) {
    const CDiffAnswer nothing = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    EXPECT_EQ(AskSlot(793, Bar, u"Italic"), nothing);
    EXPECT_EQ(AskSlot(796, Bar, u"Italic"), nothing);
    EXPECT_EQ(AskSlot(796, Bar, u"Bold"), nothing);
    // In bold type only the seven classifier measures.
    EXPECT_EQ(AskSlot(793, Bar, u"Bold").features, std::vector<int>(7, 0));
    EXPECT_EQ(AskSlot(796, Bar, u"Normal").features.size(), 8u);
}

/// Two bars, one above the other, so that a stretch from the upper one to the lower one does not exist.
const CTextArt TwoBars = {"##########", "##########", "##########", "..........", "..........",
                          "..........", "..........", "##########", "##########", "##########"};

TEST(DifferentialVerdicts, AMissingStretchMeasuredBeforeItIsTestedEndsTheRule) {
    // Each of these takes the box, the notch or the length of a stretch before it asks whether there is one, so
    // without the stretch the rule gives no score rather than an undefined feature.
    for (const int slot : {826, 846, 851}) {
        const CDiffAnswer answer = AskSlot(slot, TwoBars);
        EXPECT_EQ(answer.end, Rules::RuleEnd::FailedCheck) << "slot " << slot;
        EXPECT_TRUE(answer.features.empty()) << "slot " << slot;
    }
    // A rule that asks first pushes the undefined feature and goes on.
    const CDiffAnswer asksFirst = AskSlot(822, TwoBars);
    EXPECT_EQ(asksFirst.end, Rules::RuleEnd::Completed);
    EXPECT_EQ(asksFirst.features.size(), 8u);
    // This one names the turns and the box of the left outline first, but its own fallback is the undefined
    // feature: the outline from the lower bar to the upper one does not exist.
    const CDiffAnswer leftOutline = AskSlot(1365, TwoBars);
    ASSERT_EQ(leftOutline.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(leftOutline.features.size(), 17u);
    EXPECT_EQ(leftOutline.features[13], static_cast<int>(0x80000000));
}

CTextArt Block(int rows, int columns) {
    return CTextArt(rows, std::string(columns, '#'));
}

/// Two bars of 20 rows, side by side with a gap of some columns.
CTextArt BarsApart(int gap) {
    return CTextArt(20, "##" + std::string(gap, '.') + "##");
}

/// A left side straight down, and a right side that steps out by a pixel every few rows.
CTextArt Staircase() {
    CTextArt rows;
    for (int row = 0; row < 16; ++row)
        rows.push_back(std::string(6 + row / 4, '#') + std::string(3 - row / 4, '.'));
    return rows;
}

TEST(DifferentialVerdicts, SmallImagesAndTwoStrokesApartSayNothing) {
    const struct {
        int slot;
        CTextArt art;
        size_t featureCount;  // 0: nothing is said
    } cases[] = {
        // ImageRect() keeps a white row above and below the ink, so 4 rows are 5 high and 5 rows are 6.
        {1244, Block(4, 8), 0},
        {1244, Block(5, 8), 7},
        {1294, Block(8, 12), 0},
        {1294, Block(9, 12), 10},
        {1294, Block(12, 8), 0},  // too narrow
        // Two tall strokes more than 2 pixels apart; the distance runs from the right of one to the left of the other.
        {1264, BarsApart(2), 0},
        {1264, BarsApart(1), 12},
    };
    for (const auto& [slot, art, featureCount] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_EQ(answer.features.size(), featureCount) << "slot " << slot << ", " << art.size() << " rows";
    }
}

TEST(DifferentialVerdicts, BoldTypeSaysNothingOnTheColumnRule) {
    const CDiffAnswer nothing = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    EXPECT_EQ(AskSlot(1257, Block(12, 8), u"Bold"), nothing);
    EXPECT_EQ(AskSlot(1257, Block(12, 8)).features.size(), 9u);
}

TEST(DifferentialVerdicts, AShallowNarrowRightSideIsTheFirstReading) {
    EXPECT_EQ(AskSlot(1292, Staircase()).verdict, DiffVerdict::FirstWins);
    // A straight right side is not narrow enough from top to bottom.
    EXPECT_EQ(AskSlot(1292, Block(16, 8)).verdict, DiffVerdict::None);
}

/// A stem whose foot sweeps out to the right, so that the last row of ink begins a few columns in.
const CTextArt SweptFoot = {"##......", "##......", "##......", "##......", "##......", "##......",
                            "##......", "##......", "###.....", ".####...", "..######", "...#####"};

TEST(DifferentialVerdicts, TheLowerLeftBayIsMeasuredOnTheLastRowOfInk) {
    // The ray along the bottom runs in the last row of ink, not in the white row below it, and meets the foot.
    const CDiffAnswer answer = AskSlot(1297, SweptFoot);
    ASSERT_EQ(answer.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(answer.features.size(), 5u);
    EXPECT_NE(answer.features[0], static_cast<int>(0x80000000));
    // Without ink there is no last row, and the bay is undefined.
    const CDiffAnswer blank = AskSlot(1297, CTextArt(4, "...."));
    ASSERT_EQ(blank.end, Rules::RuleEnd::Completed);
    ASSERT_EQ(blank.features.size(), 5u);
    EXPECT_EQ(blank.features[0], static_cast<int>(0x80000000));
}

}  // namespace
}  // namespace Draveth::Testing
