// The two longest differential rules: where they say nothing and where they settle a pair, which the sweeps pass over.

#include <gtest/gtest.h>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

TEST(DifferentialRulesA1187, ImagesTooLowHaveNoScoreInEveryType) {
    // The rectangle keeps a white row round the ink, so nine rows of ink are the first height that is measured.
    const struct {
        std::u16string_view font;
        size_t features;
    } cases[] = {{u"Bold", 17}, {u"Italic", 20}, {u"Normal", 22}, {u"Typewriter", 22}};
    for (const auto& [font, features] : cases) {
        const CDiffAnswer low = AskSlot(1187, CTextArt(8, "####"), font);
        EXPECT_EQ(low.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(low.verdict, DiffVerdict::None);
        EXPECT_TRUE(low.features.empty()) << low.features.size() << " features";
        const CDiffAnswer measured = AskSlot(1187, CTextArt(9, "####"), font);
        EXPECT_EQ(measured.verdict, DiffVerdict::None);
        EXPECT_EQ(measured.features.size(), features);
    }
}

/// Two holes side by side, the right one lower, overlapping in height.
const CTextArt StaggeredHoles = {
    "############", "############", "#....#######", "#....#######", "#....#######", "#....#######", "#....#######",
    "#....#######", "#....#######", "#....##....#", "#....##....#", "######....##", "#######....#", "#######....#",
    "#######....#", "#######....#", "#######....#", "#######....#", "############", "############",
};

/// The same holes one over the other.
const CTextArt StackedHoles = {
    "############", "############", "#....#######", "#....#######", "#....#######", "#....#######", "#....#######",
    "#....#######", "#....#######", "#....#######", "#....#######", "############", "#....#######", "#....#######",
    "#....#######", "#....#######", "#....#######", "#....#######", "############", "############",
};

TEST(DifferentialRulesA1308, StaggeredHolesAreTheSecondReading) {
    // The last test settles the pair with all the features appended; no earlier one does.
    const CDiffAnswer staggered = AskSlot(1308, StaggeredHoles, u"Normal");
    EXPECT_EQ(staggered.verdict, DiffVerdict::SecondWins);
    EXPECT_EQ(staggered.features.size(), 31u);
    const CDiffAnswer stacked = AskSlot(1308, StackedHoles, u"Normal");
    EXPECT_EQ(stacked.verdict, DiffVerdict::None);
    EXPECT_EQ(stacked.features.size(), 31u);
}

}  // namespace
}  // namespace Draveth::Testing
