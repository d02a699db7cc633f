/*
 * Runs StructuralPairScore on a pair of graphemes with a rule that each test supplies. The test
 * sets the fixture's differential callback first; Score then loads the structural patterns, puts
 * them beside an otherwise unused raster set and passes both on. The results show that the sign
 * follows the order of the arguments, and that no opinion is an empty optional and not a zero.
 */
#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/raster/RasterPatterns.h"
#include "classify/structural/RuleFixture.h"
#include "fragment/pieces/StructuralChecks.h"

namespace Draveth::Testing {
namespace {

class StructuralPairScore : public CRuleFixture {
protected:
    CRasterPatterns raster{u"Test"};

    std::optional<int> Score(const CMetricImage& image, Grapheme first, Grapheme second) {
        CCharPatternSets sets;
        sets.raster = &raster;
        sets.structural = &Load();
        // The qualifier is needed: inside the fixture the bare name means the fixture class and
        // not the function.
        return Draveth::StructuralPairScore(sets, image, first, second);
    }
};

TEST_F(StructuralPairScore, AnEmptyStretchIsJudgedTooAndEitherWayRound) {
    // One fixed verdict serves both calls: 3 before 5 gives the negative score, and the swapped
    // pair gives the same size with a positive sign.
    differential.differentiate = [](auto& features) { features.SetVerdict(DiffVerdict::SecondWins); };
    const CMetricImage empty;
    ASSERT_TRUE(empty.IsEmpty());
    EXPECT_EQ(Score(empty, "3"_grapheme, "5"_grapheme), -CStructDiffPattern::VerdictScore);
    EXPECT_EQ(Score(empty, "5"_grapheme, "3"_grapheme), CStructDiffPattern::VerdictScore);

    // A rule that needs ink fails on it, and has no opinion; so has a pair without a pattern.
    differential.differentiate = [](auto&) { Check(false); };
    EXPECT_EQ(Score(empty, "3"_grapheme, "5"_grapheme), std::nullopt);
    EXPECT_EQ(Score(MetricOf(ImageFromRects(14, 20, {{0, 0, 14, 20}})), "3"_grapheme, "9"_grapheme), std::nullopt);
}

}  // namespace
}  // namespace Draveth::Testing
