/*
 * Builds fake blocks, lets CBlockRecognizer prepare them, and checks the region, the line records
 * and the cuts that result. The constructor works from the block and from a region to be taken out
 * of it, so the fakes have to be set up before it runs. Rectangles in the region are in page
 * coordinates, while the rows of a line's intrusions count from the top of its band.
 */
#include "engine/page/BlockRecognizer.h"

#include <gtest/gtest.h>

#include "PageFixture.h"

// The blocks span columns 100 to 1100. Their one line has the rows 100, 130, 160 and 190.
namespace Draveth::Testing {
namespace {

using Cvx::CRect;

// The record is copied out because the recognizer ends with this statement. The block needs at
// least one line.
CLineRecord PrepareLine(const CTestBlock& block) {
    return CBlockRecognizer(block, *CreateRegion()).Lines()[0];
}

TEST(BlockRecognizer, DropCapitalsLeaveTheBlockItsHeight) {
    const CTestBlock block({30});
    block.fake.region->SetRect({100, 100, 1100, 190});
    const auto without = [&](const CRect& rect) {
        return CBlockRecognizer(block, *CreateRegion(rect)).Region().GetRects();
    };

    EXPECT_EQ(without({0, 90, 200, 200}), (std::vector<CRect>{{200, 100, 1100, 190}}));
    // A cut across the full width would shorten the block, so one row stays at an edge that it
    // covers: row 100 here, and rows 100 and 189 when everything is covered.
    EXPECT_EQ(without({0, 90, 1200, 150}), (std::vector<CRect>{{100, 100, 1100, 101}, {100, 150, 1100, 190}}));
    EXPECT_EQ(without({0, 90, 1200, 200}), (std::vector<CRect>{{100, 100, 1100, 101}, {100, 189, 1100, 190}}));
}

// A rule 10 rows thick does not cross a table cell's line, one of 11 does; for a form field the
// step lies between 20 and 21. At 99 columns even 21 rows are not enough, and a text block's line
// is not crossed by a rule that crosses a form field's.
TEST(BlockRecognizer, OnlyAThickAndLongRuleCrossesALine) {
    const struct {
        BlockKind kind;
        CRect rule;
        bool crossed;
    } cases[] = {
        {BlockKind::TableCell, {100, 135, 600, 145}, false}, {BlockKind::TableCell, {100, 135, 600, 146}, true},
        {BlockKind::FormField, {100, 135, 600, 155}, false}, {BlockKind::FormField, {100, 135, 600, 156}, true},
        {BlockKind::TableCell, {100, 135, 199, 156}, false}, {BlockKind::Text, {100, 135, 600, 156}, false},
    };
    for (const auto& c : cases) {
        const CTestBlock block({30});
        block.fake.kind = c.kind;
        block.fake.crossingObjects.items.emplace_back(c.rule);
        EXPECT_EQ(PrepareLine(block).crossed, c.crossed) << &c - cases;
        EXPECT_EQ(IsLineCrossed(block.fake, 0), c.crossed) << &c - cases;
    }
}

TEST(BlockRecognizer, RulesAboveAndBelowIntrudeUpToANearEdge) {
    const CTestBlock block({30});
    block.fake.kind = BlockKind::TableCell;
    block.fake.crossingObjects.items = {CFakeObject({115, 104, 500, 107}), CFakeObject({116, 186, 1090, 195})};
    const CLineRecord line = PrepareLine(block);
    // Rows are widened by 2 and counted from the band's top at 100: 104 to 107 become 2 to 9. The
    // left end at 115 is near enough to the block's edge to be moved to 100, while 116 below
    // stays; the right end at 1090 moves to 1100. The lower rule would reach 97 but stops at the
    // band's height of 90.
    EXPECT_EQ(line.upperIntrusion, CRect(100, 2, 500, 9));
    EXPECT_EQ(line.lowerIntrusion, CRect(116, 84, 1100, 90));
}

TEST(BlockRecognizer, VerticalRulesCutLinesAndWidenTheRegion) {
    const CTestBlock block({30});
    block.fake.cuttingObjects.items = {CFakeObject({97, 100, 103, 400}), CFakeObject({500, 110, 503, 180}),
                                       CFakeObject({1097, 100, 1100, 400}), CFakeObject({700, 100, 702, 400})};
    block.fake.cuttingObjects.items[3].type = CuttingObjectType::Dotted;
    const CBlockRecognizer preparation(block, *CreateRegion());

    EXPECT_EQ(preparation.Region().GetBoundingRect(), CRect(97, 100, 1100, 2900));
    std::vector<std::tuple<int, int, bool, LineCutKind>> cuts;
    for (const CLineCut& cut : preparation.Lines()[0].cuts)
        cuts.emplace_back(cut.left, cut.right, cut.withinLine, cut.kind);
    // Each cut is 2 columns wider than its rule on both sides, so 500 to 503 gives 498 to 505. The
    // dotted object at 700 makes no cut.
    EXPECT_EQ(cuts, (decltype(cuts){{95, 105, false, LineCutKind::AtLeftEnd},
                                    {498, 505, true, LineCutKind::Inside},
                                    {1095, 1102, false, LineCutKind::AtRightEnd}}));
}

}  // namespace
}  // namespace Draveth::Testing
