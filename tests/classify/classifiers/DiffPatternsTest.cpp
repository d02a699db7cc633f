/*
 * Checks how differential patterns settle a doubt between two graphemes: first the features that
 * they measure on an image, then the italic, raster and omnifont records that weigh them. The
 * records are built in memory, with `Constant` for a fixed score and `GraphOf` for an image drawn
 * as text, so that the expected numbers can be worked out by hand. A raster lookup also depends on
 * how the records are grouped. The omnifont test passes a whole list of readings through the
 * records and compares its order and weights afterwards.
 */
#include <gtest/gtest.h>

#include "classify/omnifont/ItalicDiffPatterns.h"
#include "classify/patterns/PatternList.h"
#include "platform/corvix/Errors.h"
#include "support/SmallPatternSets.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

constexpr Grapheme One = "1"_grapheme, Two = "2"_grapheme, Three = "3"_grapheme;

// A pattern's sum is multiplied by 100 / divisor, so with a divisor of 100 the score is the
// constant itself. With the divisor 50, used further down, the sum is doubled.
CDiffPattern Constant(int16_t score) {
    return {.constant = score, .divisor = 100, .isDisabled = false};
}

/// Thick enough to pass through size normalisation unchanged.
CGraphImage GraphOf(const CTextArt& art) {
    // Five rows of art become 30 pixel rows, the letter height given below.
    const CRLEImage image = EnlargedImageFromArt(art, 6);
    return {{image, image.Height(), 30, 1}, false};
}

TEST(DiffFeature, MeasuresEachTypeFromEachSide) {
    using enum DiffFeatureType;
    using enum DiffDirection;
    const CTextArt cee = {"#####", "##...", "##...", "##...", "#####"};
    const CTextArt tee = {"#####", ".###.", "..#..", "..#..", "..#.."};
    const CTextArt split = {"##...", "##...", ".....", "...##", "...##"};
    // The values stand on a scale of 30. `cee` has ink in 16 of 25 cells, and 16 * 30 / 25 is
    // 19.2, given as 19. `split` has one empty row in five, a gap of 6, and its widest row fills
    // two cells of five, which is 12.
    const struct {
        const CTextArt& art;
        DiffFeatureType type;
        DiffDirection direction;
        int value;
    } cases[] = {
        {cee, InkDensity, Left, 19},   {cee, Dent, Right, 18},    {cee, Dent, Left, 0},
        {cee, Bump, Right, 0},         {tee, Bump, Bottom, 24},   {tee, Dent, Bottom, 0},
        {cee, Slope, Left, 15},        {tee, Slope, Left, 22},    {tee, Slope, Right, 7},
        {split, LongestGap, Left, 6},  {cee, LongestGap, Top, 0}, {cee, Jump, Left, 15},
        {cee, Jump, Right, 24},        {cee, Breaks, Right, 0},   {split, Breaks, Left, 30},
        {split, WidestRow, Left, 12},  {tee, WidestRow, Top, 30}, {tee, CentreHeight, Top, 23},
        {tee, CentreHeight, Left, 14}, {tee, Slant, Left, 0},     {split, Slant, Left, 22},
    };
    for (const auto& [art, type, direction, value] : cases) {
        EXPECT_EQ(EvaluateDiffFeature({.type = type, .direction = direction}, {GraphOf(art)}), value)
            << static_cast<int>(type) << " from " << static_cast<int>(direction);
    }
    // A region's edges run from 0 to 255 over the image. This one starts at the middle and spans
    // the central half of the height, where `cee` has no ink.
    EXPECT_EQ(EvaluateDiffFeature({.left = 128, .top = 64, .bottom = 191}, {GraphOf(cee)}), 0);
    // A right edge of 0 leaves the region no width, so the default value is the answer.
    EXPECT_EQ(EvaluateDiffFeature({.right = 0, .defaultValue = 77}, {GraphOf(cee)}), 77);
}

TEST(DiffFeature, DecidesAGraphemePairOnAPartOfThePiece) {
    CSmallPatternFiles files = TrainSmallPatterns("12");
    // The negative coefficient turns distances into a score that favours the nearer grapheme.
    CDiffPattern nearerWins{.divisor = 1, .omnifontCoefficient = -1, .isDisabled = false};
    files.omnifont.diffPatterns = {{nearerWins, {{One}, {Two}}}};
    CSmallPatternsManager manager(files);
    const CMetricImage piece = RenderPiece("1 2");
    const auto decide = [&](uint8_t left, uint8_t right, Grapheme second) {
        return EvaluateDiffFeature({left, 0, right, 255, DiffFeatureType::GraphemePair, 99, {}, One, second},
                                   {CGraphImage(piece, false), &piece, &manager.Omnifont()});
    };
    // The left part of "1 2" holds the "1" and gives a high value, the right part holds the "2"
    // and gives a low one. A second grapheme without patterns, or the strip between the
    // characters, falls back on the default 99.
    EXPECT_GT(decide(0, 110, Two), 20);
    EXPECT_LT(decide(140, 255, Two), 10);
    EXPECT_EQ(decide(0, 110, Three), 99);
    EXPECT_EQ(decide(110, 130, Two), 99);
    // Without the set of character parts to ask, the feature cannot be measured: no caller may ask for it there.
    const CDiffFeature pair{0, 0, 110, 255, DiffFeatureType::GraphemePair, 99, {}, One, Two};
    EXPECT_THROW(EvaluateDiffFeature(pair, {CGraphImage(piece, false), &piece, nullptr}), Cvx::CAssertionFailure);
    // A region too small to measure gives the default first, as does one of any kind.
    EXPECT_EQ(EvaluateDiffFeature({0, 0, 0, 255, DiffFeatureType::GraphemePair, 99}, {CGraphImage(piece, false)}), 99);
    EXPECT_EQ(EvaluateDiffFeature({0, 0, 0, 255, DiffFeatureType{11}, 98}, {CGraphImage(piece, false)}), 98);
}

TEST(ItalicDiffPatterns, SumsFeaturesAndTermsOfTheLaterRecord) {
    // Worked out for features 10 and 1 on a block full of ink, whose density is 30: 5 + 2 * 10 - 3
    // * 1 - 2 * 30 = -38, doubled by the divisor 50 to -76. The omnifont coefficient 9 adds
    // nothing here. The earlier record of "1" would have given 1.
    CDiffPattern test{.constant = 5, .divisor = 50, .omnifontCoefficient = 9, .isDisabled = false, .weights = {2, -3}};
    test.terms = {{{}, -2}};
    const CItalicDiffPatterns patterns({{{Constant(1), One}, {{}, Two}, {test, One}}});
    const auto compare = [&](Grapheme grapheme) {
        return patterns.Compare({.grapheme = grapheme}, {{10, 1}}, {GraphOf({"##", "##"})});
    };
    EXPECT_EQ(compare(One), (5 + 20 - 3 - 60) * 2);
    EXPECT_EQ(compare(Two), NoScore);
    EXPECT_EQ(compare(Three), NoScore);
}

TEST(ItalicDiffPatterns, KeepUserGraphemesWithoutScoringThem) {
    const CItalicDiffPatterns patterns({{{Constant(3), FirstUserGrapheme}, {Constant(2), Two}}});
    CGridSet graphemes;
    patterns.GetGraphemes(graphemes);
    EXPECT_TRUE(graphemes.Has(FirstUserGrapheme) && graphemes.Has(Two));
    EXPECT_EQ(patterns.Compare({.grapheme = Two}, {}, {GraphOf({"##", "##"})}), 2);
    EXPECT_EQ(patterns.Compare({.grapheme = FirstUserGrapheme}, {}, {GraphOf({"##", "##"})}), NoScore);
}

TEST(RasterDiffPatterns, ScoresPixelsAndDistancesInEitherOrder) {
    CRasterFile contents;
    contents.diffPatterns = {{{{One, 0}, {Two, 1}}, 1, 8, 2, 0, {{0, -3}, {1, 100}}}};
    const CRasterPatterns patterns(u"Normal", contents);
    const uint8_t pixels[] = {255, 0};
    CRecVariant one{.flags = RVF_Raster, .grapheme = One, .raster = {0, 10, 0}};
    CRecVariant two{.flags = RVF_Raster, .grapheme = Two, .raster = {0, 30, 1}};
    EXPECT_EQ(RasterDiffScore(patterns, one, two, pixels), 2 * -512 - 2 * 256);
    // Asking in the other order turns the sign and nothing else: -1536 becomes 1536. A caller may
    // therefore pass the readings either way round.
    EXPECT_EQ(RasterDiffScore(patterns, two, one, pixels), 2 * 512 + 2 * 256);
    one.raster.distance = two.raster.distance = 401;
    two.weight = 30;
    EXPECT_EQ(RasterDiffScore(patterns, one, two, pixels), NoScore);
}

TEST(RasterDiffPatterns, LookOnlyInTheFirstGroupOfTheFirstPattern) {
    // A group is a run of records with one first pattern, and `repeatsGroup` starts a new group
    // although the first pattern stays the same. Variant 0 of "1" thus has three groups: record 0,
    // record 1 and, after the run of variant 1, record 3. A lookup reads only the first of them.
    const std::vector<CRasterDiffPattern> records = {{{{One, 0}, {Two, 1}}},
                                                     {.ids = {{One, 0}, {Two, 2}}, .repeatsGroup = true},
                                                     {{{One, 1}, {Two, 1}}},
                                                     {{{One, 0}, {Three, 0}}},
                                                     {{{Two, 0}, {Three, 0}}}};
    const CRasterDiffPatterns patterns(records, nullptr);
    EXPECT_EQ(patterns.Find({One, 0}, {Two, 1}), &patterns.Records()[0]);
    EXPECT_EQ(patterns.Find({One, 1}, {Two, 1}), &patterns.Records()[2]);
    EXPECT_EQ(patterns.Find({Two, 0}, {Three, 0}), &patterns.Records()[4]);
    for (const auto& [first, second] :
         {std::pair<CPatternId, CPatternId>{{One, 0}, {Two, 2}}, {{One, 0}, {Three, 0}}, {{Two, 1}, {Three, 0}}})
        EXPECT_EQ(patterns.Find(first, second), nullptr) << first.variant << " " << second.grapheme;

    // Without the first group the repeated one comes first; the run after it stays a group of its own.
    CPatternList selection(CGridSet{One, Two, Three});
    // Leaving out variant 1 of "2" drops records 0 and 2. Record 1 then leads its group and loses
    // the mark. Record 3 now follows it directly with the same first pattern, so it gains the
    // mark; otherwise the two would merge and a lookup would suddenly reach it.
    selection.excludedIds = {{Two, 1}};
    const CRasterDiffPatterns subset(records, &selection);
    ASSERT_EQ(subset.Records().size(), 3u);
    EXPECT_FALSE(subset.Records()[0].repeatsGroup);
    EXPECT_TRUE(subset.Records()[1].repeatsGroup);
    EXPECT_EQ(subset.Find({One, 0}, {Two, 2}), &subset.Records()[0]);
    EXPECT_EQ(subset.Find({One, 0}, {Three, 0}), nullptr);
}

TEST(OmnifontDiffPatterns, ReorderAndSpreadTheWeights) {
    const CMetricImage piece = RenderPiece("2");
    const CGraphImage graph(piece, false);
    const COmnifontFeatures features = FeaturesOf(piece);
    // Readings 1, 2, 3 of weights 45, 44, 44 and the given omnifont weights.
    const auto reorder = [&](std::vector<COmnifontDifPattern> records, std::array<int16_t, 3> omnifontWeights) {
        CSmallPatternsManager manager({{.diffPatterns = std::move(records)}});
        CRecVariantList list;
        // The counter is kept by hand, since the loop runs over the graphemes: the first reading
        // gets 45, the others 44.
        for (int i = 0; const Grapheme grapheme : {One, Two, Three}) {
            list.push_back(CRecVariant{.flags = RVF_Omnifont,
                                       .grapheme = grapheme,
                                       .weight = static_cast<int16_t>(i == 0 ? 45 : 44),
                                       .omnifont = {omnifontWeights[i], 100, 0}});
            i++;
        }
        manager.Omnifont().ApplyDiffPatterns({features, piece, graph, manager.Raster().MakeComparisonImage(piece)},
                                             list);
        std::string text;
        for (const CRecVariant& entry : list)
            text += GraphemeName(entry.grapheme) + ":" + std::to_string(entry.weight) + " ";
        return text;
    };
    // A negative score favours the second grapheme of a record, a positive one the first: -900
    // lifts "2" above "1", and 130 keeps "1" above "3".
    const COmnifontDifPattern twoBeatsOne{Constant(-900), {{One}, {Two}}},
        oneBeatsThree{Constant(130), {{One}, {Three}}};
    EXPECT_EQ(reorder({twoBeatsOne, oneBeatsThree}, {40, 40, 40}), "2:45 1:37 3:35 ");
    // Without a record the pair model decides, and the winner may rise to its omnifont weight.
    EXPECT_EQ(reorder({}, {40, 30, 50}), "3:50 1:46 2:42 ");
    // The record names variant 5 of "1", but the reading carries variant 0, so it does not apply.
    // The order stays, and only the tie at 44 is spread to 44 and 43.
    EXPECT_EQ(reorder({{Constant(-900), {{One, 5}, {Two}}}}, {40, 40, 40}), "1:45 2:44 3:43 ");
    // A strong reading that the omnifont classifier does not know is left alone.
    EXPECT_EQ(reorder({twoBeatsOne}, {10, 19, 10}), "1:45 2:44 3:43 ");
}

}  // namespace
}  // namespace Draveth::Testing
