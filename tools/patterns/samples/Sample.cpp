/*
 * Turns a printed piece into the measurements that patterns are made from. The CSample constructor
 * fills the raster pixels from a structural image, then takes the omnifont and contour features
 * and the vertical measures from views of the same piece. Where terms are wanted, it evaluates
 * each entry of CandidateTerms on the normalised image, so a value and its feature share an index.
 */
#include "samples/Sample.h"

#include <algorithm>

#include "shape/RecognizerImage.h"
#include "shape/StructuralImage.h"

namespace Draveth::Patterns {

std::string NameOf(Grapheme grapheme) {
    return grapheme == Junk ? "nothing" : GraphemeName(grapheme);
}

Grapheme AnswerOf(Grapheme grapheme) {
    // One lookup is enough, since no grapheme on the right also stands on the left: "l1" gives "|"
    // at once.
    constexpr std::pair<Grapheme, Grapheme> Twins[] = {{"l"_grapheme, "|"_grapheme},  {"I"_grapheme, "|"_grapheme},
                                                       {"l1"_grapheme, "|"_grapheme}, {"u1"_grapheme, "U"_grapheme},
                                                       {"a1"_grapheme, "a"_grapheme}, {"g1"_grapheme, "g"_grapheme}};
    const auto twin = std::ranges::find(Twins, grapheme, &std::pair<Grapheme, Grapheme>::first);
    return twin == std::end(Twins) ? grapheme : twin->second;
}

CSample::CSample(Grapheme grapheme, Script script, CImpression impression, bool withTerms)
    : grapheme(grapheme), script(script), isClean(impression.isClean), image(std::move(impression.image)) {
    const CRLEImage comparison = MakeStructuralImage(image, RasterGrid.Normalisation());
    // Pixels start as zeros, so only black runs are written. A run's end is exclusive: start 3 and
    // end 7 in row 2 set columns 3 to 6, from offset 2 * width + 3.
    comparison.ForEachRun([&](int y, const CRun& run) {
        std::fill_n(pixels.begin() + y * RasterGrid.width + run.start, run.end - run.start, 1);
    });

    const auto views = Cvx::MakeObject<CRecognizerImage>(image, comparison);
    const CGraphImage& graph = views->NormalisedImage();
    std::ranges::copy(views->OmnifontFeatures().values, omnifont.begin());
    std::ranges::copy(views->ContourFeatures().values, contour.begin());
    measures = {graph.Image().Height(), graph.BaseLine(), graph.LetterHeight()};
    if (withTerms) {
        terms.reserve(CandidateTerms().size());
        for (const CDiffFeature& term : CandidateTerms())
            terms.push_back(EvaluateDiffFeature(term, {graph}));
    }
}

std::span<const CDiffFeature> CandidateTerms() {
    // Built at the first call and kept until the program ends, so the returned span stays valid
    // and every sample sees the same order.
    static const std::vector<CDiffFeature> terms = [] {
        using enum DiffFeatureType;
        using enum DiffDirection;
        using CBand = std::pair<uint8_t, uint8_t>;
        constexpr CBand Whole{0, 255};
        // Neighbouring bands overlap, as 80 to 90 lies in the first two, so a detail on a border
        // is covered by both.
        constexpr std::array Thirds = {CBand{0, 90}, CBand{80, 175}, CBand{165, 255}};
        constexpr std::array Stretches = {Whole, CBand{0, 100}, CBand{60, 195}, CBand{155, 255}};

        std::vector<CDiffFeature> list;
        const auto add = [&](CBand columns, CBand rows, DiffFeatureType type, DiffDirection direction) {
            const uint8_t neutral = type == Slope || type == Jump || type == CentreHeight ? 15 : 0;
            list.push_back({columns.first, rows.first, columns.second, rows.second, type, neutral, direction});
        };
        // Each third gives 3 densities and 8 gaps, 33 terms in all; the stretches below add 25
        // each, which makes 133.
        for (CBand columns : Thirds) {
            for (CBand rows : Thirds)
                add(columns, rows, InkDensity, Left);
            for (CBand stretch : Stretches) {
                add(columns, stretch, LongestGap, Left);
                add(stretch, columns, LongestGap, Top);
            }
        }
        for (CBand stretch : Stretches) {
            // Left and Right look at a stretch of rows over the whole width, Top and Bottom at a
            // stretch of columns over the whole height.
            for (DiffFeatureType type : {Dent, Bump, Slope, Jump, Breaks}) {
                add(Whole, stretch, type, Left);
                add(Whole, stretch, type, Right);
                add(stretch, Whole, type, Top);
                add(stretch, Whole, type, Bottom);
            }
            add(Whole, stretch, WidestRow, Left);
            add(stretch, Whole, WidestRow, Top);
            add(Whole, stretch, CentreHeight, Left);
            add(stretch, Whole, CentreHeight, Top);
            add(Whole, stretch, Slant, Left);
        }
        return list;
    }();
    return terms;
}

}  // namespace Draveth::Patterns
