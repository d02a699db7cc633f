#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "rules/kit/RuleRun.h"
#include "rules/library/Regions.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

// The region is measured whole: a hole of the contour's own shape is filled, a dent of a hole counts.
TEST(RuleLibrary, AnEnclosedRegionIsMeasuredSolidOnACopy) {
    auto cup = SampleFromArt({"##....##", "##....##", "##....##", "##....##", "########", "########"}).Context();
    const CRuleRun cupRun(cup);
    const CImageView cupCopy = cupRun.WorkCopy();
    const int64_t ink = cupCopy.BlackPixelCount(cupCopy.Frame());
    EXPECT_EQ(EnclosedRegionDeviation(cupCopy, cupCopy.ContourAt(0)), 4_px);
    EXPECT_EQ(cupCopy.BlackPixelCount(cupCopy.Frame()), ink);

    auto ring = SampleFromArt({"#####", "#.#.#", "#...#", "#####"}, 4).Context();
    const CRuleRun ringRun(ring);
    const CImageView ringCopy = ringRun.WorkCopy();
    const CConnectedContour outer = ringCopy.ContourAt(0);
    EXPECT_EQ(EnclosedRegionDeviation(ringCopy, outer), 0_fx);
    EXPECT_EQ(EnclosedRegionDeviation(ringCopy, outer.HolesAsSet().LargestContour()), 4_px);
    EXPECT_TRUE(ringCopy.ContourAt(0).HasHoles());
}

}  // namespace
}  // namespace Draveth::Testing
