#include <gtest/gtest.h>

#include <array>

#include "context/analysis/ContextAnalizer.h"
#include "fragment/hypotheses/transforms/SlantCandidates.h"
#include "fragment/hypotheses/underline/UnderlineFinder.h"
#include "fragment/hypotheses/underline/UnderlineHypothesis.h"
#include "line/RecognitionState.h"
#include "support/FragmentReading.h"
#include "support/LineSource.h"
#include "support/RenderedLine.h"
#include "support/TestLanguage.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using Cvx::CRect;
using Cvx::rational;

TEST(Slant, BothMeasuresFindTheShearOfUprightPrint) {
    const CRenderedLine line = RenderLine("minimum", {.font = SansFont});
    const std::vector<rational> slants = {{-2, 5}, {-1, 5}, 0, {1, 5}, {2, 5}};
    for (rational slant : slants) {
        CRLEImage image = line.image;
        image.Shear(slant.Numerator(), slant.Denominator());
        EXPECT_NEAR(EstimateImageSlant(image).ToDouble(), slant.ToDouble(), 0.08);
        EXPECT_EQ(std::ranges::max(slants, {}, [&](rational s) { return ProjectionScore(image, s, line.xHeight); }),
                  slant);
    }
    EXPECT_EQ(EstimateImageSlant(ImageFromArt({"##.#"})), 0);
}

// The page's slant is tried early among the slants that this line's image allows, and only among them.
TEST(Slant, ThePagesSlantIsTriedEarlyOnlyWhereTheLineAllowsIt) {
    CContextAnalizer analizer{Cvx::MakeObject<CTestLanguage>()};
    CContextAnalizer* const previous = CContextAnalizer::SetCurrent(&analizer);
    const CRenderedLine line = RenderLine("nu", {.font = SansFont});
    const auto candidates = [&](rational pageSlant) {
        CRecognitionState state;
        state.slant = pageSlant;
        const CSlantCandidates found(line.image, line.xHeight, state);
        std::vector<rational> slants;
        for (int i = 0; i < found.Count(); ++i)
            slants.push_back(found[i]);
        return slants;
    };
    const std::vector<rational> upright = candidates(0);
    ASSERT_EQ(upright.size(), 2u);
    EXPECT_EQ(upright[0], 0);
    EXPECT_EQ(upright[1], rational(1, 5));
    EXPECT_EQ(candidates(rational(2, 5)), upright);
    EXPECT_EQ(candidates(rational(1, 5)), upright);
    CContextAnalizer::SetCurrent(previous);
}

/// Scores given by hand for the upright, 1/5 and 3/10, the slants that a stem leaning by 3/20 allows.
std::array<int, 3> givenScores;

int GivenScore(const CRLEImage& /*image*/, rational slant, int /*letterHeight*/) {
    return slant == 0 ? givenScores[0] : slant == rational(1, 5) ? givenScores[1] : givenScores[2];
}

// Where the scores decide, the upright reading that the line had keeps its rank, and drops out with the others when
// the best slant leads by far, which is then tried alone; where they do not, it comes first.
TEST(Slant, DecisiveScoresKeepTheCurrentSlantInItsRank) {
    CContextAnalizer analizer{Cvx::MakeObject<CTestLanguage>()};
    CContextAnalizer* const previous = CContextAnalizer::SetCurrent(&analizer);
    CRLEImage stems = ImageFromRects(300, 40, {{20, 10, 26, 30}, {100, 10, 106, 30}, {180, 10, 186, 30}});
    stems.Shear(3, 20);
    ASSERT_GE(EstimateImageSlant(stems), rational(1, 10));
    ASSERT_LT(EstimateImageSlant(stems), rational(1, 5));

    const struct {
        std::array<int, 3> scores;
        std::vector<rational> slants;
    } cases[] = {
        {{150, 300, 180}, {{1, 5}}},
        {{250, 300, 100}, {{1, 5}, 0, {3, 10}}},
        {{290, 300, 295}, {0, {1, 5}, {3, 10}}},
    };
    for (const auto& [scores, slants] : cases) {
        givenScores = scores;
        const CSlantCandidates found(stems, 20, CRecognitionState{}, GivenScore);
        std::vector<rational> tried;
        for (int i = 0; i < found.Count(); ++i)
            tried.push_back(found[i]);
        EXPECT_EQ(tried, slants) << scores[0] << " " << scores[1] << " " << scores[2];
    }
    CContextAnalizer::SetCurrent(previous);
}

/// Stems 20 rows high on the base row 40; the last one descends, unless it is given cut.
CRLEImage StemsWith(std::vector<CRect> strokes, std::vector<CRect> descender = {{180, 20, 184, 56}}) {
    strokes.insert(strokes.end(), {{20, 20, 24, 40}, {100, 20, 104, 40}});
    strokes.insert(strokes.end(), descender.begin(), descender.end());
    return ImageFromRects(300, 60, strokes);
}

// The descender runs through the underline's band, and no thicker there than the band: the band is cut out of it.
TEST(UnderlineFinder, ErasesABrokenUnderlineAndCutsItOutOfTheDescender) {
    CUnderlineFinder finder(StemsWith({{5, 44, 130, 46}, {136, 44, 150, 46}, {156, 44, 295, 46}}), 20, 40, 1);
    ASSERT_TRUE(finder.Find());
    EXPECT_TRUE(finder.Image().IsEqual(StemsWith({}, {{180, 20, 184, 43}, {180, 47, 184, 56}})));
    EXPECT_TRUE(finder.TouchesBaseLine());
    EXPECT_FALSE(finder.CrossesLetters());
    ASSERT_GT(finder.EraseRecordCount(), 0);
    for (int k = 0; k < finder.EraseRecordCount(); ++k)
        EXPECT_EQ(finder.ReadEraseRecord(k).position, StrokePosition::AtBaseLine);

    // On a stepped underline the band is taller than the line is thick, and the descender is left whole.
    CUnderlineFinder stepped(StemsWith({{160, 44, 210, 46}, {205, 46, 255, 48}, {250, 48, 299, 50}}), 20, 40, 1);
    ASSERT_TRUE(stepped.Find());
    EXPECT_TRUE(stepped.Image().IsEqual(StemsWith({})));
}

// No blank row parts the short stroke from the letters, yet it stands out from the descender that reaches it.
TEST(UnderlineFinder, ErasesAShortStrokeThatADescenderReaches) {
    CUnderlineFinder finder(StemsWith({{150, 50, 230, 52}}), 20, 40, 1);
    ASSERT_TRUE(finder.Find());
    EXPECT_TRUE(finder.Image().IsEqual(StemsWith({}, {{180, 20, 184, 49}, {180, 53, 184, 56}})));
}

TEST(UnderlineFinder, TellsAStrokeThroughTheLettersAndLeavesShortOrThickOnes) {
    CUnderlineFinder struck(StemsWith({{5, 29, 295, 31}}), 20, 40, 1);
    ASSERT_TRUE(struck.Find());
    EXPECT_TRUE(struck.Image().IsEqual(StemsWith({})));
    EXPECT_TRUE(struck.CrossesLetters());
    EXPECT_EQ(struck.TotalLength(), 292);

    for (const CRect& other : {CRect(30, 44, 70, 46), CRect(30, 38, 85, 40), CRect(5, 44, 170, 56)})
        EXPECT_FALSE(CUnderlineFinder(StemsWith({other}), 20, 40, 1).Find());
}

TEST(UnderlineFinder, CleansOnlyTheGivenRectangles) {
    const CRect above(5, 5, 295, 7), below(5, 44, 295, 46);
    CUnderlineFinder finder(StemsWith({above, below}), 20, 40, 1);
    const CRect zone = below.Inflated(0, 2);
    ASSERT_TRUE(finder.EraseInRects({&zone, 1}));
    EXPECT_TRUE(finder.Image().IsEqual(StemsWith({above}, {{180, 20, 184, 43}, {180, 47, 184, 56}})));
}

// The line read without a part's underline carries the spans erased from the part, and none that the part's line
// carried: it is the same line whatever the part's line had been marked with.
TEST(UnderlineHypothesis, TheLineWithoutTheUnderlineCarriesOnlyTheSpansErasedFromThePart) {
    const CFakeFragmentServices services{ValidGraphemes()};
    const CRenderedLine rendered = RenderLine("first underlined last", {.font = SansFont});
    const CRect word = rendered.words[1];
    const CRect underline(word.left - 2, rendered.baseLine + 4, word.right + 2, rendered.baseLine + 7);
    std::vector<CRect> ink{underline};
    rendered.image.ForEachRun([&](int y, CRun run) { ink.emplace_back(run.start, y, run.end, y + 1); });
    CLineSource source = LineSourceOf(rendered);
    source.image = ImageFromRects(rendered.image.Width(), rendered.image.Height(), ink);
    const auto withoutUnderline = [&](const Cvx::CPtr<CLine>& line) {
        const CQueuedInterval part(line, 1);
        CUnderlineHypothesis hypothesis(CRecognitionState{}, {&part, 1}, {});
        return hypothesis.CreateSubHypothesis(part);
    };

    const Cvx::CPtr<CLine> clean = withoutUnderline(CreateLine(source));
    ASSERT_TRUE(clean);
    EXPECT_TRUE(clean->Type().Has(LineType::Underlined));
    const CErasedSpans erased{{}, {{underline.left, underline.right, 3 * underline.Width()}}, {}};
    EXPECT_EQ(clean->ErasedSpans(), erased);

    const Cvx::CPtr<CLine> marked = CreateLine(source);
    marked->ErasedSpans() = {{{1, 4, 2}}, {{word.left, word.right, 50}}, {{word.left, word.left + 20, 12}}};
    const Cvx::CPtr<CLine> fromMarked = withoutUnderline(marked);
    ASSERT_TRUE(fromMarked);
    EXPECT_EQ(fromMarked->ErasedSpans(), erased);
}

}  // namespace
}  // namespace Draveth::Testing
