// The test of two stretches that the unit of the arch rule keeps: whether either holds the pixel at which the other
// starts.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"

namespace Draveth::Rules {
// Declared by hand here, so the signature and namespace must stay those of the definition, or the
// test no longer links.
bool HoldsTheOthersStart(const CSingleContourPart& first, const CSingleContourPart& second);
}

namespace Draveth::Testing {
namespace {

using namespace Rules;

const CTextArt BlockAndBar = {
    "######....##",  //
    "######....##",  //
    "######....##",  //
    "######....##",  //
    "######....##",  //
    "######....##",
};

TEST(StretchStarts, OnlyAStretchOnTheSameContourThatReachesTheOthersStartCounts) {
    auto context = SampleFromArt(BlockAndBar).Context();
    const CRuleRun run(context);
    // Bounds are shares of 1024: the block fills six of the twelve columns, about up to 512, and
    // 640 falls in the white gap, so each region holds one piece.
    const CImageRect left = run.Region(0_fx, 0_fx, 512_fx, 1024_fx);
    const CImageRect right = run.Region(640_fx, 0_fx, 1024_fx, 1024_fx);
    const auto blockTop = Between(run.Extreme(left, -135), run.Extreme(left, -45));
    const auto blockBottom = Between(run.Extreme(left, 45), run.Extreme(left, 135));
    // Runs from the upper left over the right side to the lower left, and so passes the lower
    // right, where blockBottom starts; blockBottom does not reach the upper left in return.
    const auto blockAllButLeft = Between(run.Extreme(left, -135), run.Extreme(left, 135));
    const auto barRight = Between(run.Extreme(right, -45), run.Extreme(right, 45));
    ASSERT_TRUE(blockTop && blockBottom && blockAllButLeft && barRight);

    const struct {
        const char* name;
        // The members are references, so the stretches above must outlive the table.
        const CSingleContourPart& first;
        const CSingleContourPart& second;
        bool holds;
    } cases[] = {
        {"itself", blockTop, blockTop, true},
        {"another piece", blockTop, barRight, false},
        {"apart on one contour", blockTop, blockBottom, false},
        {"the first reaches the second's start", blockAllButLeft, blockBottom, true},
        {"the second reaches the first's start", blockBottom, blockAllButLeft, true},
    };
    for (const auto& [name, first, second, holds] : cases)
        EXPECT_EQ(HoldsTheOthersStart(first, second), holds) << name;
}

}  // namespace
}  // namespace Draveth::Testing
