/*
 * Checks where cuts fall in rendered text and in a drawn bridge between two stems, then how the
 * sorted cut list changes as cuts are inserted and removed.
 */
#include "line/cuts/CutFinder.h"

#include <gmock/gmock.h>

#include "support/RenderedLine.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

std::vector<int> ColumnsOf(const CCutFinder& finder) {
    std::vector<int> columns;
    for (const CCut& cut : finder.Cuts())
        columns.push_back(cut.column);
    return columns;
}

TEST(CutFinder, ProposesACutAtEveryJointOfTouchingLetters) {
    const CRenderedLine line = RenderLine("minimum human", {.font = SerifFont, .tracking = -2});
    CCutFinder finder(line.image, line.xHeight, line.baseLine, 1);
    finder.FindCuts();
    int found = 0;
    int joints = 0;
    for (size_t i = 1; i < line.letters.size(); ++i) {
        const int joint = (line.letters[i - 1].box.right + line.letters[i].box.left) / 2;
        // Only joints with ink no more than half the x-height count, so white gaps and thick
        // overlaps are passed over.
        if (finder.Profiles().ink[joint] > 0 && finder.Profiles().ink[joint] <= line.xHeight / 2) {
            ++joints;
            found += std::abs(finder.Cuts()[finder.FindNearestCutIndex(joint, false)].column - joint) <= 3;
        }
    }
    // Without this minimum, the equality below would also hold with no joint examined.
    EXPECT_GE(joints, 3);
    EXPECT_EQ(found, joints);
}

TEST(CutFinder, CutsABridgeInItsMiddleAndAtItsEndsButNoWhiteGap) {
    // The bridge fills columns 20 to 39, two rows high; columns 50 to 69 are white.
    const CRLEImage image =
        ImageFromRects(120, 40, {{10, 5, 20, 35}, {20, 20, 40, 22}, {40, 5, 50, 35}, {70, 5, 80, 35}});
    CCutFinder finder(image, 30, 35, 1);
    finder.FindCuts();
    ASSERT_THAT(ColumnsOf(finder), testing::ElementsAre(21, 30, 39));
    EXPECT_EQ(finder.Cuts()[0].kind, CutKind::ValleyEdge);
    EXPECT_EQ(finder.Cuts()[1].kind, CutKind::Valley);
    EXPECT_EQ(finder.Cuts()[0].group, finder.Cuts()[2].group);

    // Column 31, right beside the cut at 30, is not added; 32, two columns away, is.
    finder.InsertCut(31, CutKind::Pitch);
    finder.InsertCut(32, CutKind::Pitch);
    EXPECT_THAT(ColumnsOf(finder), testing::ElementsAre(21, 30, 32, 39));
    // Cuts 30 and 32 are equally near, and the right one wins.
    EXPECT_EQ(finder.FindNearestCutIndex(31, false), 2);
    EXPECT_EQ(finder.FindNearestCutIndex(100, false), 3);
    finder.RemoveCutsBetween(21, 39);
    EXPECT_THAT(ColumnsOf(finder), testing::ElementsAre(21, 39));
}

}  // namespace
}  // namespace Draveth::Testing
