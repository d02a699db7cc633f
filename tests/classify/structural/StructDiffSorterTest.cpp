/*
 * Checks how readings are reordered by pair rules, which pairs are compared at all, and how far
 * behind a challenger may be. The sorting tests go through one helper that installs a rule, loads
 * the rule files, sorts a list and returns it as text. The options test loads the same files but
 * asks the sorter about two readings without sorting them. The last test calls a static check on
 * readings built by hand, so it needs neither the fixture nor any files.
 */
#include "classify/structural/StructDiffSorter.h"

#include <map>
#include <utility>

#include "RuleFixture.h"
#include "grapheme/GridArray.h"

namespace Draveth::Testing {
namespace {

class StructDiffSorter : public CRuleFixture {
protected:
    /// Sorts with a rule that scores a pair by the difference of the graphemes' merits.
    std::string Sorted(CRecVariantList list, std::map<Grapheme, int> merits,
                       Cvx::CPtr<CRecognizerImage> image = BlockImage()) {
        // The rule holds references to this call's parameters, so it may run only until Sorted
        // returns. The next call puts a new rule in its place.
        differential.differentiate = [&](CDiffFeaturesVector& features) {
            EXPECT_LT(features.First().grapheme, features.Second().grapheme);
            // This comes before the lookups, since operator[] adds a merit of 0 for a grapheme the
            // map lacks. An empty map therefore makes the rule fail, while a partial one still
            // scores: with {{Five, 120}} the pair "3" and "5" pushes 0 - 120 = -120, which speaks
            // for the second grapheme.
            Check(!merits.empty());
            features.PushFeature(FixedFromInt(merits[features.First().grapheme] - merits[features.Second().grapheme]));
        };
        const CStructPatternsSelection& patterns = Load();
        // The sorter changes list itself, which is why the text is taken from it afterwards. The
        // list must not be empty, as its first weight is passed in; in the tests below the winner
        // ends up with that weight.
        CStructDiffSorter(list, patterns.PatternSet(), std::move(image), patterns.Classifiers()).Sort(list[0].weight);
        return ToText(list);
    }
};

// The fixture has rules for the pairs among "3", "5" and "8" only. "7" and "9" stand for readings
// that no rule can score.
constexpr Grapheme Three = "3"_grapheme;
constexpr Grapheme Five = "5"_grapheme;
constexpr Grapheme Seven = "7"_grapheme;
constexpr Grapheme Eight = "8"_grapheme;
constexpr Grapheme Nine = "9"_grapheme;

// The gap behind the winner grows with the margin between the merits: 5 opens a gap of 1, 45 one
// of 2, 70 one of 3 and 120 one of 4. A leader that wins gets its gap too, as "5" does in the
// third case.
TEST_F(StructDiffSorter, AWinnerTakesTheLeadAndMarginsOpenGaps) {
    EXPECT_EQ(Sorted(Readings({{Three, 50}, {Five, 45}}), {{Five, 120}}), "5:50 3:46");
    EXPECT_EQ(Sorted(Readings({{Five, 50}, {Three, 45}}), {{Three, 45}}), "3:50 5:48");
    EXPECT_EQ(Sorted(Readings({{Five, 50}, {Three, 49}}), {{Five, 70}}), "5:50 3:47");
    EXPECT_EQ(Sorted(Readings({{Three, 50}, {Seven, 49}, {Eight, 48}, {Nine, 47}}), {{Eight, 5}}),
              "8:50 3:49 7:45 9:44");
}

// Each case lacks a score for another reason: "3" and "7" have no rule, the empty merits make the
// rule fail, and a "5" at 19 trails by 31, one more than the reach of 30.
TEST_F(StructDiffSorter, WithoutAScoreTheOrderStays) {
    EXPECT_EQ(Sorted(Readings({{Three, 50}, {Seven, 50}}), {{Seven, 100}}), "3:50 7:50");
    EXPECT_EQ(Sorted(Readings({{Five, 50}, {Three, 50}}), {}), "5:50 3:49");
    EXPECT_EQ(Sorted(Readings({{Three, 50}, {Five, 19}}), {{Five, 100}}), "3:50 5:19");
}

// The "5" stands fourth and would win by 100. A block 8 wide and 24 high lets it take the lead;
// with one more row the list stays as it was.
TEST_F(StructDiffSorter, OnlySmallNarrowSignsLookBeyondTheThirdReading) {
    const CRecVariantList list = Readings({{Three, 50}, {Seven, 40}, {Nine, 35}, {Five, 30}});
    EXPECT_EQ(Sorted(list, {{Five, 100}}, BlockImage(8, 24)), "5:50 3:46 7:42 9:38");
    EXPECT_EQ(Sorted(list, {{Five, 100}}, BlockImage(8, 25)), ToText(list));
}

TEST_F(StructDiffSorter, OptionsLimitItToConfusedPairs) {
    const struct {
        // The roles are not interchangeable: "l1" against "x" is compared, "x" against "l1" is
        // not.
        const char* leader;
        const char* challenger;
        // The last value can lift the limit set by the cut: with LeftCrossesInk "3" against "5" is
        // refused, but accepted once that value is the challenger "5". Naming the leader "3"
        // refuses the pair even without a cut.
        CStructDiffSorter::COptions options;
        // The line's letters are 20 high. The cases test both sides of a limit between 26 and 27,
        // which works in opposite ways: "é" against "e" needs 27, "I" against "i" is refused
        // there.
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
        // Over a vertical stroke a tall piece is refused, a short one goes on to the tests that follow.
        {"I", "i", {}, 27, false},
        {"i", "I", {}, 27, false},
        {"I", "i", {}, 26, true},
        {"I", "i", {0, {}, "I"_grapheme}, 26, false},
        {"I", "i", {1, {}, 0}, 26, false},
    };
    const CStructPatternsSelection& patterns = Load();
    for (const auto& [leader, challenger, options, imageHeight, isCompared] : cases) {
        CRecVariantList list = Readings({{GraphemeByName(leader), 50}, {GraphemeByName(challenger), 40}});
        CStructDiffSorter sorter(list, patterns.PatternSet(), BlockImage(14, imageHeight), {});
        sorter.SetOptions(options);
        EXPECT_EQ(sorter.ShouldCompare(list[0], list[1]), isCompared) << leader << " against " << challenger;
    }
}

TEST(StructDiffSorterReach, WeightsMarksAndCacheDecideWhetherAPairIsWorthSorting) {
    constexpr RecVariantFlags Plain = RVF_Omnifont;
    const struct {
        RecVariantFlags leaderFlags;
        // Without other marks, 13 against 11 is in reach, while 12 against 11 and 13 against 10
        // are too weak. At the other end a lead of 30 passes and 31 does not, unless the leader's
        // distance is the larger one.
        int leaderWeight, leaderDistance;
        RecVariantFlags challengerFlags;
        int challengerWeight, challengerDistance;
        const char* graphemes;
        bool isItalic, isWithinReach;
    } cases[] = {
        {Plain, 13, 0, Plain, 11, 0, "3 5", false, true},
        {Plain, 12, 0, Plain, 11, 0, "3 5", false, false},
        {Plain, 13, 0, Plain, 10, 0, "3 5", false, false},
        {Plain, 50, 0, Plain, 20, 0, "3 5", false, true},
        {Plain, 51, 0, Plain, 20, 0, "3 5", false, false},
        // A leader that the omnifont classifier thinks the farther keeps the challenger in reach at any lead.
        {Plain, 51, 90, Plain, 20, 80, "3 5", false, true},
        {Plain, 51, 80, Plain, 20, 80, "3 5", false, false},
        // A user-pattern leader is challenged only from close by, unless the challenger is one too.
        {RVF_Cache, 40, 0, Plain, 30, 0, "3 5", false, true},
        {RVF_Cache, 41, 0, Plain, 30, 0, "3 5", false, false},
        {{RVF_Cache, RVF_Omnifont}, 41, 90, Plain, 30, 80, "3 5", false, false},
        {RVF_Cache, 41, 0, RVF_Cache, 30, 0, "3 5", false, true},
        // Raised and lowered readings are never sorted.
        {{RVF_Omnifont, RVF_Superscript}, 40, 0, Plain, 39, 0, "3 5", false, false},
        {Plain, 40, 0, {RVF_Omnifont, RVF_Subscript}, 39, 0, "3 5", false, false},
        // In italic, a period and a comma are compared whatever their weights.
        {Plain, 5, 0, Plain, 3, 0, ". ,", true, true},
        {Plain, 5, 0, Plain, 3, 0, ". ,", false, false},
        {Plain, 5, 0, Plain, 3, 0, ". 5", true, false},
        {{RVF_Omnifont, RVF_Superscript}, 5, 0, Plain, 3, 0, ". ,", true, false},
    };
    for (const auto& c : cases) {
        // The text is split into graphemes, the leader first, so each case must name two.
        const CGridArray graphemes(c.graphemes);
        CRecVariant leader{
            .flags = c.leaderFlags, .grapheme = graphemes[0], .weight = static_cast<int16_t>(c.leaderWeight)};
        CRecVariant challenger{
            .flags = c.challengerFlags, .grapheme = graphemes[1], .weight = static_cast<int16_t>(c.challengerWeight)};
        leader.omnifont.distance = static_cast<int16_t>(c.leaderDistance);
        challenger.omnifont.distance = static_cast<int16_t>(c.challengerDistance);
        EXPECT_EQ(CStructDiffSorter::IsWithinReach(leader, challenger, c.isItalic), c.isWithinReach)
            << c.graphemes << " at " << c.leaderWeight << " and " << c.challengerWeight;
    }
}

}  // namespace
}  // namespace Draveth::Testing
