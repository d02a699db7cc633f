#include "training/Reliability.h"

#include <gtest/gtest.h>

#include "grapheme/WeightClassTable.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Patterns {

namespace {

CRecVariant Matched(Grapheme grapheme, int16_t pattern, int16_t distance) {
    CRecVariant variant;
    variant.grapheme = grapheme;
    variant.flags.Set(RVF_Omnifont);
    variant.omnifont = {.distance = distance, .pattern = pattern};
    variant.raster = {.distance = distance, .pattern = pattern};
    return variant;
}

}  // namespace

// An "rn" may be an "m" at any distance, so its omnifont readings get no weight, whatever the samples say of them;
// its raster prototypes are graded as any other's.
TEST(WeightClasses, GradeThePrototypesButGiveFixedShapesNoOpinion) {
    CSamples samples;
    std::vector<CReading> readings;
    for (int i = 0; i < 4; i++) {
        const Grapheme grapheme = i < 2 ? "rn"_grapheme : "a"_grapheme;
        samples.emplace_back(grapheme, Script::Latin, CImpression{Testing::RenderPiece("m"), true}, false);
        readings.push_back({{Matched(grapheme, static_cast<int16_t>(i % 2), 40)}});
    }

    const CWeightClassTable table(DescribeWeightClasses(samples, readings, {}), "trained");
    using enum WeightClassifier;
    EXPECT_EQ(table.Find("rn"_grapheme, 1, Omnifont)->type, CWeightClass::NoOpinion);
    EXPECT_EQ(table.Find("rn"_grapheme, 7, Omnifont)->type, CWeightClass::NoOpinion);
    EXPECT_EQ(table.Find("TM-"_grapheme, 0, Omnifont)->type, CWeightClass::NoOpinion);
    EXPECT_EQ(table.Find("TM-"_grapheme, 0, Raster), nullptr);
    EXPECT_EQ(table.Find("rn"_grapheme, 1, Raster)->type, CWeightClass::Graded);
    EXPECT_EQ(table.Find("a"_grapheme, 0, Omnifont)->type, CWeightClass::Graded);
    EXPECT_EQ(table.Find("a"_grapheme, 2, Omnifont), nullptr);
}

}  // namespace Draveth::Patterns
