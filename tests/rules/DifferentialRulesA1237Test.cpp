// Differential rules that say nothing for small images, some font types or two separate strokes, and that settle a
// pair on plain shapes: what the sweeps pass over.

#include <string>

#include <gmock/gmock.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

CDiffAnswer AskSlot(int slot, const CTextArt& art, std::u16string_view fontType = u"Normal") {
    CRuleSample sample = SampleFromArt(art);
    sample.fontType = fontType;
    auto context = sample.Context();
    return Ask(*Rules::ModuleA().FindDifferential(slot), context);
}

CTextArt Block(int rows, int columns) {
    return CTextArt(rows, std::string(columns, '#'));
}

/// Two bars of 20 rows, side by side with a gap of some columns.
CTextArt TwoBars(int gap) {
    return CTextArt(20, "##" + std::string(gap, '.') + "##");
}

/// A left side straight down, and a right side that steps out by a pixel every few rows.
CTextArt Staircase() {
    CTextArt rows;
    for (int row = 0; row < 16; ++row)
        rows.push_back(std::string(6 + row / 4, '#') + std::string(3 - row / 4, '.'));
    return rows;
}

TEST(DifferentialRulesA1237, SmallImagesAndSomeShapesSayNothing) {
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
        {1264, TwoBars(2), 0},
        {1264, TwoBars(1), 12},
    };
    for (const auto& [slot, art, featureCount] : cases) {
        const CDiffAnswer answer = AskSlot(slot, art);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed) << "slot " << slot << ", " << art.size() << " rows";
        EXPECT_EQ(answer.verdict, DiffVerdict::None) << "slot " << slot;
        EXPECT_EQ(answer.features.size(), featureCount) << "slot " << slot << ", " << art.size() << " rows";
    }
}

TEST(DifferentialRulesA1237, BoldTypeSaysNothingOnTheColumnRule) {
    const CDiffAnswer nothing = {Rules::RuleEnd::Completed, DiffVerdict::None, {}};
    EXPECT_EQ(AskSlot(1257, Block(12, 8), u"Bold"), nothing);
    EXPECT_EQ(AskSlot(1257, Block(12, 8)).features.size(), 9u);
}

TEST(DifferentialRulesA1237, AShallowNarrowRightSideIsTheFirstReading) {
    EXPECT_EQ(AskSlot(1292, Staircase()).verdict, DiffVerdict::FirstWins);
    // A straight right side is not narrow enough from top to bottom.
    EXPECT_EQ(AskSlot(1292, Block(16, 8)).verdict, DiffVerdict::None);
}

}  // namespace
}  // namespace Draveth::Testing
