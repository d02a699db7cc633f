/*
 * Checks how CBlockLayoutOptimizer gives lines their scales, links them into runs and numbers them
 * across the blocks of a page, and which error a faulty block raises. Most tests run a table of
 * cases and compare either the string from Scales or the error name from RaisedError. Page lines
 * count from 1 through all the blocks, while a block counts its own from 0. Copies of a test block
 * share its fake objects, so a test can change a fake before a layout is built and find in it
 * afterwards what the layout wrote.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PageFixture.h"
#include "engine/page/BlockLayoutOptimizer.h"
#include "engine/page/LinesDump.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

/// The scale of each line, with "~" after those that are linked to the next.
std::string Scales(std::vector<CPageBlock> blocks) {
    const CBlockLayoutOptimizer layout(std::move(blocks));
    std::string text;
    for (const CLineScaleRecord& line : layout.LineRecords())
        text += std::to_string(line.scale) + (line.linked ? "~" : ";");
    return text;
}

// Alone, 14 rows give scale 1 and 15 give 0; 59 still give 0 and 60 give -1. Linked lines share
// one scale: 14 in a run with three lines of 16 gets 0, and 58 linked to 62 gets -1. Heights 20
// and 36 link, 20 and 37 do not. An image 16384 columns wide keeps its small lines at 0, where one
// column less still allows 1.
TEST(Layout, ScalesLinesAndLinksThoseOfOneSize) {
    const struct {
        std::vector<int> heights;
        int resolution;
        int imageWidth;
        const char* expected;
    } cases[] = {
        {{14}, 300, 2000, "1;"},
        {{15, 59}, 300, 2000, "0;0;"},
        {{60, 130}, 300, 2000, "-1;-2;"},
        {{10, 10}, 150, 2000, "1~1;"},
        {{5}, 72, 2000, "3;"},
        {{20, 36}, 300, 2000, "0~0;"},
        {{20, 37}, 300, 2000, "0;0;"},
        {{14, 16, 16, 16}, 300, 2000, "0~0~0~0;"},
        {{58, 62}, 300, 2000, "-1~-1;"},
        {{10, 10}, 300, 16383, "1~1;"},
        {{10, 10}, 300, 16384, "0~0;"},
    };
    for (const auto& c : cases) {
        CTestBlock block(c.heights);
        block.fake.image.resolution = c.resolution;
        block.fake.image.size.width = c.imageWidth;
        EXPECT_EQ(Scales({block}), c.expected);
    }
}

// The change is made to the first block alone, which has two of the three lines. A difference
// between the blocks, or DontJoinBlocks, ends the run at their border. DontJoinLines breaks the
// link inside the block too, and NotJoinedToNext on the first line breaks only the link after that
// line.
TEST(Layout, RunsGoOnOnlyIntoCompatibleBlocks) {
    using Change = std::function<void(CTestBlock&)>;
    const std::pair<Change, const char*> cases[] = {
        {[](CTestBlock&) {}, "0~0~0;"},
        {[](CTestBlock& b) { b.contextId = 2; }, "0~0;0;"},
        {[](CTestBlock& b) { b.fakeParams.textType = TextType::Gothic; }, "0~0;0;"},
        {[](CTestBlock& b) { b.fakeParams.userPatternsPath = "mine"; }, "0~0;0;"},
        {[](CTestBlock& b) { b.fakeParams.flags = ParamsFlag::DontJoinBlocks; }, "0~0;0;"},
        {[](CTestBlock& b) { b.fakeParams.flags = ParamsFlag::DontJoinLines; }, "0;0;0;"},
        {[](CTestBlock& b) { b.fake.lines.items[0].flags = BlockLineFlag::NotJoinedToNext; }, "0;0~0;"},
    };
    for (const auto& [change, expected] : cases) {
        CTestBlock first({20, 20});
        change(first);
        EXPECT_EQ(Scales({first, CTestBlock({20})}), expected);
    }
}

TEST(Layout, LeadsPageLinesToTheirBlocks) {
    const CTestBlock first({20, 20}), empty({}), last({20, 20, 20});
    CBlockLayoutOptimizer layout({first, empty, last});
    // The block without lines is dropped and takes up no line numbers.
    EXPECT_EQ(layout.Blocks().size(), 2u);

    layout.AddLineText(2, nullptr);
    layout.AddLineText(3, nullptr);
    layout.RemoveLineText(5, *layout.AddLineText(5, nullptr));
    EXPECT_EQ(first.fake.words.at(0)->line, 1);
    ASSERT_EQ(last.fake.words.size(), 1u);
    EXPECT_EQ(last.fake.words[0]->line, 0);
}

TEST(Layout, NamesWhatIsWrongWithABlock) {
    using Change = std::function<void(CTestBlock&)>;
    const std::pair<Change, const char*> cases[] = {
        {[](CTestBlock&) {}, ""},
        {[](CTestBlock& b) { b.fake.image.resolution = 0; }, "ERR_DV_BAD_RESOLUTION"},
        {[](CTestBlock& b) { b.fake.image.size.width = 0; }, ""},
        {[](CTestBlock& b) {
             b.fake.image.size = {0, 0};
         },
         "ERR_DV_BAD_BLOCK_IMAGE"},
        {[](CTestBlock& b) {
             // With -3 and 0 there is no side above zero, so this is refused like an image of no
             // size.
             b.fake.image.size = {-3, 0};
         },
         "ERR_DV_BAD_BLOCK_IMAGE"},
        {[](CTestBlock& b) {
             // The numbers are the band's top, the letters' top, their base line and the band's
             // bottom. A band of 125 to 135 is accepted although the letters reach from 120 to
             // 140.
             b.fake.lines.items[0] = {125, 120, 140, 135};
         },
         ""},
        {[](CTestBlock& b) {
             b.fake.lines.items[0] = {99, 120, 140, 160};
         },
         "ERR_DV_BAD_LINE_ROWS"},
        {[](CTestBlock& b) {
             // Letters from row 140 to row 140 have no height.
             b.fake.lines.items[0] = {100, 140, 140, 160};
         },
         "ERR_DV_BAD_LINE_ROWS"},
        {[](CTestBlock& b) {
             // Here the band is empty, from 140 to 140, although the letters have a height.
             b.fake.lines.items[0] = {140, 120, 160, 140};
         },
         "ERR_DV_BAD_LINE_ROWS"},
        {[](CTestBlock& b) { b.fake.dropCaps.items.emplace_back(Cvx::CRect()).lineIndex = 1; },
         "ERR_DV_BAD_DROP_CAP_LINE"},
        {[](CTestBlock& b) { b.fake.kind = BlockKind{}; }, "ERR_DV_BAD_BLOCK_KIND"},
        {[](CTestBlock& b) { b.fakeParams.textType = TextType::Cmc7; }, "ERR_DV_TEXT_TYPE_NOT_READ"},
        {[](CTestBlock& b) { b.fakeParams.textType = TextType::Reserved; }, "ERR_DV_TEXT_TYPE_NOT_READ"},
    };
    for (const auto& [change, expected] : cases) {
        CTestBlock block({20});
        change(block);
        // The constructor and the two checks run in this order and the first error ends the
        // sequence; an empty string stands for no error.
        EXPECT_EQ(RaisedError([&] {
                      const CBlockLayoutOptimizer layout({block});
                      CheckLineRows(layout.Blocks()[0]);
                      CheckBlockIsReadable(layout.Blocks()[0]);
                  }),
                  expected);
    }
}

TEST(Layout, OfABlockWithoutLinesOnlyWhatIsReadMustBeSound) {
    const CTestBlock empty({});
    empty.fake.image.resolution = 0;
    empty.fake.image.size.width = 40000;
    // Between two others, the empty block's zero resolution and great width do no harm, and its
    // neighbours link across it. Placed first, the same block is refused for its resolution.
    EXPECT_EQ(Scales({CTestBlock({20}), empty, CTestBlock({20})}), "0~0;");
    EXPECT_EQ(RaisedError([&] { Scales({empty, CTestBlock({20})}); }), "ERR_DV_BAD_RESOLUTION");

    // One side is enough for the limit of a block's scale to be found; only an image with none is refused.
    const CTestBlock lined({20});
    lined.fake.image.size = {1000, 500};
    empty.fake.image.resolution = 300;
    empty.fake.image.size = {0, 100};
    CBlockLayoutOptimizer layout({lined, empty});
    EXPECT_EQ(layout.Blocks().size(), 1u);
    layout.AddLineText(1, nullptr);
    EXPECT_EQ(lined.fake.words.size(), 1u);
    // The layout above is already built; the change is seen by the new one that Scales makes from
    // the same fake.
    empty.fake.image.size = {0, 0};
    EXPECT_EQ(RaisedError([&] { Scales({lined, empty}); }), "ERR_DV_BAD_BLOCK_IMAGE");
}

TEST(Layout, DumpsLinesAndDropCapitalsAsText) {
    // Only the rows are written out, so a band the image reader could not take is no fault here.
    const CTestBlock above({20});
    above.fake.lines.items[0] = {99, 120, 140, 160};
    EXPECT_EQ(RaisedError([&] { ExtractLinesOnly(CBlockLayoutOptimizer({above})); }), "");
    const CTestBlock block({20});
    block.fake.dropCaps.items.emplace_back(Cvx::CRect(100, 100, 150, 160));
    ExtractLinesOnly(CBlockLayoutOptimizer({CTestBlock({20, 20}), block}));

    const auto& words = block.fake.words;
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0]->text, u"Line:U=120,B=140,H=20,UB=100,LB=160");
    EXPECT_EQ(words[0]->label, u"Line 3");
    // The letter's box takes the block's columns and the letter rows 120 to 140, not the wider
    // band of 100 to 160.
    EXPECT_EQ(words[0]->letters[0].rect, Cvx::CRect(100, 120, 1100, 140));
    // The drop capital is written after the lines, as a word of its own.
    EXPECT_EQ(words[1]->text, u"DropCap:100,100,150,160");
}

}  // namespace
}  // namespace Draveth::Testing
