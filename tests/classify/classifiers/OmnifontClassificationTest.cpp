#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "classify/omnifont/OmnifontPatterns.h"
#include "image/rle/GraphImage.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

constexpr Grapheme O = "o"_grapheme, Dot = "."_grapheme, Comma = ","_grapheme;

/// A block of 30 rows standing on the base line of a line whose letters are 30 rows high: all of its height
/// above the base line, its middle half that high.
class OmnifontClassification : public ::testing::Test {
protected:
    const CGraphImage graph{{ImageFromRects(20, 30, {{0, 0, 20, 30}}), 30, 30, 1}, false};
    COmnifontFeatures features;

    void SetUp() override {
        ASSERT_EQ(graph.Image().Height(), 30);
        ASSERT_EQ(graph.BaseLine(), 30);
        ASSERT_EQ(graph.LetterHeight(), 30);
        ExtractOmnifontFeatures(features, graph);
    }

    /// Patterns that match the block exactly, or the block with each feature moved by `offset`.
    COmnifontPatterns Patterns(std::vector<CGraphemeGeometry> geometry = {}, int offset = 0) const {
        COmnifontFile contents;
        for (const Grapheme grapheme : {Dot, Comma, O}) {
            CFeaturePattern& pattern = contents.patterns.emplace_back(CFeaturePattern{{grapheme, 0}});
            for (int i = 0; i < OmnifontFeatureCount; i++)
                pattern.descriptors[i] =
                    MakeFeatureDescriptor(std::clamp<int>(features.values[i] + offset * (i % 3), 0, 31), 4);
        }
        std::ranges::sort(contents.patterns, {}, [](const CFeaturePattern& p) { return p.id.grapheme; });
        contents.graphemeGeometry = std::move(geometry);
        return COmnifontPatterns(u"Normal", std::move(contents));
    }

    std::map<Grapheme, int> Distances(const COmnifontPatterns& patterns, PositionMark mark, bool applyGeometry) {
        CRecVariantList list;
        patterns.Classify(features, graph, list, mark, applyGeometry);
        std::map<Grapheme, int> distances;
        for (const CRecVariant& entry : list) {
            EXPECT_EQ(entry.weight, patterns.WeightOf(entry.omnifont.distance));
            distances[entry.grapheme] = entry.omnifont.distance;
        }
        return distances;
    }
};

TEST_F(OmnifontClassification, GeometryCostsMarksSevenTimesOverForTheirPosition) {
    // The height is 100 and the middle 50; both ranges start 10 too high.
    std::vector<CGraphemeGeometry> geometry(O + 1);
    geometry[O].height.min = geometry[Dot].height.min = 110;
    geometry[O].middle.min = geometry[Dot].middle.min = 60;
    const COmnifontPatterns patterns = Patterns(geometry);
    const std::map<Grapheme, int> plain{{Dot, 0}, {Comma, 0}, {O, 0}};
    EXPECT_EQ(Distances(patterns, PositionMark::None, false), plain);
    EXPECT_EQ(Distances(Patterns(), PositionMark::None, true), plain);
    EXPECT_EQ(Distances(patterns, PositionMark::None, true), (std::map<Grapheme, int>{{Dot, 48}, {Comma, 0}, {O, 12}}));

    // Raised, the block sits 25 too low in the middle and 50 too low at its foot; lowered, 17 too high in the
    // middle, 50 above its top limit and 20 short of its depth. A mark pays so much that its distance is cut.
    EXPECT_EQ(Distances(patterns, PositionMark::Superscript, true),
              (std::map<Grapheme, int>{{Dot, 300}, {Comma, 300}, {O, 37 + 150}}));
    EXPECT_EQ(Distances(patterns, PositionMark::Subscript, true),
              (std::map<Grapheme, int>{{Dot, 300}, {Comma, 300}, {O, 17 + 150 + 24}}));
}

TEST_F(OmnifontClassification, PunctuationByPositionPenalisesThePartnerThatTheShapeDidNotPrefer) {
    const COmnifontPatterns patterns = Patterns();
    const auto estimate = [&](Grapheme preferred) {
        CRecVariantList list;
        list.push_back(CRecVariant{.flags = RVF_Omnifont, .grapheme = preferred, .weight = 25});
        patterns.EstimatePunctuation(features, graph, list);
        std::string text;
        for (const CRecVariant& entry : list)
            text += GraphemeName(entry.grapheme) + (entry.Has(RVF_Position) ? "p" : "o") + ":" +
                    std::to_string(entry.weight) + " ";
        return text;
    };
    // The heavier estimate takes the place of the omnifont reading of its grapheme.
    EXPECT_EQ(estimate(Comma), ",p:30 .p:20 ");
    // Without a preference the second row lifts what the first one lowered.
    EXPECT_EQ(estimate(O), ".p:30 ,p:30 " + GraphemeName(O) + "o:25 ");
}

}  // namespace
}  // namespace Draveth::Testing
