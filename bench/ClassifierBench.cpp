/*
 * Times the steps of character recognition one by one and then together, on single letters
 * rendered at four sizes. Files() trains one small pattern set, which all the benches share.
 * ForEachPiece builds a manager from it and lets each bench turn every piece into a callable with
 * its inputs prepared, so that only the callables are timed. Several of them refer to sets reached
 * through the manager, which must therefore outlive them.
 */
#include <benchmark/benchmark.h>

#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/patterns/PatternList.h"
#include "shape/RecognizerImage.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {
namespace {

// Leaves out C, O, S, U, V, W, X, Z and 0, whose shapes nearly repeat those of small letters. The
// letters that ForEachPiece renders are all in it.
constexpr std::string_view Characters = "abcdefghijklmnopqrstuvwxyzABDEFGHIJKLMNPQRTY123456789.,:;'-!?()[]&%$";

/// About as many patterns as one language selects from the standard sets. The contour set is the standard one,
/// cut down to the same characters.
const CSmallPatternFiles& Files() {
    // Built by the first call and kept for the whole process. ForEachPiece calls this before its
    // timing loop, so the training is not part of any measured time.
    static const CSmallPatternFiles files = [] {
        CSmallPatternFiles small = TrainSmallPatterns(Characters, 18);
        CGridSet graphemes;
        for (const char character : Characters)
            graphemes.Add(GraphemeByNameA({&character, 1}));
        const CPatternList selection(graphemes);
        small.contour = ReadContourFile(DRAVETH_SOURCE_DIR "/data/patterns/Normal.ptc", &selection);
        return small;
    }();
    return files;
}

/// Runs the step on the letters of a sentence in turn, so that the branch predictor cannot learn one.
template <class Prepare>
void ForEachPiece(benchmark::State& state, Prepare prepare) {
    CSmallPatternsManager manager(Files());
    // The element type is what prepare returns for a piece; the CMetricImage() here is never
    // evaluated. One lambda makes all the steps, so they share a type and are called directly,
    // without std::function.
    std::vector<decltype(prepare(manager, CMetricImage()))> steps;
    for (const char letter : std::string_view("Thequickbrownfoxjumpsoverthelazydog")) {
        // 35 letters at 4 sizes give 140 steps, and after step 139 the index wraps to 0.
        for (const double size : {37, 41, 45, 49})
            steps.push_back(prepare(manager, RenderPiece({&letter, 1}, size)));
    }
    size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(steps[next++ % steps.size()]());
}

void ComparisonImage(benchmark::State& state) {
    ForEachPiece(state, [](CSmallPatternsManager& manager, const CMetricImage& piece) {
        return [&raster = manager.Raster(), piece] { return raster.MakeComparisonImage(piece); };
    });
}

void RasterClassify(benchmark::State& state) {
    ForEachPiece(state, [](CSmallPatternsManager& manager, const CMetricImage& piece) {
        // The comparison image is made while the step is being prepared, so its cost is left to
        // the ComparisonImage bench. The list is new on each call, or variants from earlier pieces
        // would pile up in it.
        return [&raster = manager.Raster(), piece, image = manager.Raster().MakeComparisonImage(piece)] {
            CRecVariantList list;
            raster.Classify(piece, image, list, PositionMark::None, true);
            return list.Count();
        };
    });
}

void OmnifontFeatures(benchmark::State& state) {
    ForEachPiece(state, [](CSmallPatternsManager&, const CMetricImage& piece) {
        // The graph image is built in the capture, which leaves the extraction of features as the
        // only work timed.
        return [graph = CGraphImage(piece, false)] {
            COmnifontFeatures features;
            ExtractOmnifontFeatures(features, graph);
            return features;
        };
    });
}

void OmnifontClassify(benchmark::State& state) {
    ForEachPiece(state, [](CSmallPatternsManager& manager, const CMetricImage& piece) {
        return [&omnifont = manager.Omnifont(), graph = CGraphImage(piece, false), features = FeaturesOf(piece)] {
            CRecVariantList list;
            omnifont.Classify(features, graph, list, PositionMark::None, true);
            return list.Count();
        };
    });
}

void ContourClassify(benchmark::State& state) {
    ForEachPiece(state, [](CSmallPatternsManager& manager, const CMetricImage& piece) {
        return [&contour = manager.Contour(), graph = CGraphImage(piece, false),
                features = CRecognizerImage(piece).ContourFeatures()] {
            CRecVariantList list;
            contour.Classify(features, graph, list, true);
            return list.Count();
        };
    });
}

void RecognizeCharacter(benchmark::State& state) {
    ForEachPiece(state, [](CSmallPatternsManager& manager, const CMetricImage& piece) {
        return [sets = CCharPatternSets{&manager.Raster(), &manager.Omnifont()}, piece] {
            constexpr CCharOptions Options{CharOption::Raster,       CharOption::RasterGeometry,
                                           CharOption::Omnifont,     CharOption::OmnifontGeometry,
                                           CharOption::DiffPatterns, CharOption::Alternatives};
            CRecVariantList list;
            CRecVariant best;
            // Here the comparison image is made inside the step, unlike in RasterClassify, so the
            // time covers the whole way from a piece to its refined reading.
            COmnifontCharRecognizer recognizer(sets.raster->MakeComparisonImage(piece), piece, 0, list, Options, {}, {},
                                               best, ValidGraphemes(), 0, nullptr);
            // The constructor is not given the pattern sets, so they are assigned before Recognize
            // runs.
            recognizer.patterns = sets;
            recognizer.Recognize();
            return recognizer.Refine();
        };
    });
}

BENCHMARK(ComparisonImage);
BENCHMARK(RasterClassify);
BENCHMARK(OmnifontFeatures);
BENCHMARK(OmnifontClassify);
BENCHMARK(ContourClassify);
BENCHMARK(RecognizeCharacter);

}  // namespace
}  // namespace Draveth::Testing
