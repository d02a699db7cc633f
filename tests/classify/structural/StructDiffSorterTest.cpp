#include "classify/structural/StructDiffSorter.h"

#include <map>
#include <utility>

#include "RuleFixture.h"

namespace Draveth::Testing {
namespace {

class StructDiffSorter : public CRuleFixture {
protected:
    /// Sorts with a rule that scores a pair by the difference of the graphemes' merits.
    std::string Sorted(CRecVariantList list, std::map<Grapheme, int> merits,
                       Cvx::CPtr<CRecognizerImage> image = BlockImage()) {
        differential.differentiate = [&](CDiffFeaturesVector& features) {
            EXPECT_LT(features.First().grapheme, features.Second().grapheme);
            Check(!merits.empty());
            features.PushFeature(FixedFromInt(merits[features.First().grapheme] - merits[features.Second().grapheme]));
        };
        const CStructPatternsSelection& patterns = Load();
        CStructDiffSorter(list, patterns.PatternSet(), std::move(image), patterns.Classifiers()).Sort(list[0].weight);
        return ToText(list);
    }
};

constexpr Grapheme Three = "3"_grapheme;
constexpr Grapheme Five = "5"_grapheme;
constexpr Grapheme Seven = "7"_grapheme;
constexpr Grapheme Eight = "8"_grapheme;
constexpr Grapheme Nine = "9"_grapheme;

TEST_F(StructDiffSorter, AWinnerTakesTheLeadAndMarginsOpenGaps) {
    EXPECT_EQ(Sorted(Readings({{Three, 50}, {Five, 45}}), {{Five, 120}}), "5:50 3:46");
    EXPECT_EQ(Sorted(Readings({{Five, 50}, {Three, 45}}), {{Three, 45}}), "3:50 5:48");
    EXPECT_EQ(Sorted(Readings({{Five, 50}, {Three, 49}}), {{Five, 70}}), "5:50 3:47");
    EXPECT_EQ(Sorted(Readings({{Three, 50}, {Seven, 49}, {Eight, 48}, {Nine, 47}}), {{Eight, 5}}),
              "8:50 3:49 7:45 9:44");
}

TEST_F(StructDiffSorter, WithoutAScoreTheOrderStays) {
    EXPECT_EQ(Sorted(Readings({{Three, 50}, {Seven, 50}}), {{Seven, 100}}), "3:50 7:50");
    EXPECT_EQ(Sorted(Readings({{Five, 50}, {Three, 50}}), {}), "5:50 3:49");
    EXPECT_EQ(Sorted(Readings({{Three, 50}, {Five, 19}}), {{Five, 100}}), "3:50 5:19");
}

TEST_F(StructDiffSorter, OnlySmallNarrowSignsLookBeyondTheThirdReading) {
    const CRecVariantList list = Readings({{Three, 50}, {Seven, 40}, {Nine, 35}, {Five, 30}});
    EXPECT_EQ(Sorted(list, {{Five, 100}}, BlockImage(8, 24)), "5:50 3:46 7:42 9:38");
    EXPECT_EQ(Sorted(list, {{Five, 100}}, BlockImage(8, 25)), ToText(list));
}

TEST_F(StructDiffSorter, OptionsLimitItToConfusedPairs) {
    const struct {
        const char* leader;
        const char* challenger;
        CStructDiffSorter::COptions options;
        int imageHeight;
        bool isCompared;
    } cases[] = {
        {"3", "5", {}, 20, true},
        {"3", "5", {1, {}, 0}, 20, false},
        {"3", "5", {0, CutContext::LeftCrossesInk, 0}, 20, false},
        {"3", "5", {0, CutContext::LeftCrossesInk, Five}, 20, true},
        {"3", "5", {0, {}, Three}, 20, false},
        {"H", "n", {}, 20, false},
        {"H", "n", {0, CutContext::SpansGaps, 0}, 20, true},
        {"f", "t", {}, 20, true},
        {"l1", "x", {}, 20, true},
        {"x", "l1", {}, 20, false},
        {"é", "è", {}, 20, true},
        {"é", "e", {}, 26, false},
        {"é", "e", {}, 27, true},
    };
    const CStructPatternsSelection& patterns = Load();
    for (const auto& [leader, challenger, options, imageHeight, isCompared] : cases) {
        CRecVariantList list = Readings({{GraphemeByNameA(leader), 50}, {GraphemeByNameA(challenger), 40}});
        CStructDiffSorter sorter(list, patterns.PatternSet(), BlockImage(14, imageHeight), {});
        sorter.SetOptions(options);
        EXPECT_EQ(sorter.ShouldCompare(list[0], list[1]), isCompared) << leader << " against " << challenger;
    }
}

}  // namespace
}  // namespace Draveth::Testing
