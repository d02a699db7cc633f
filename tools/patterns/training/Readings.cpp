/*
 * Runs the recogniser over samples and keeps the leading variants of each, using the pattern files
 * of a given folder. ReadSamples takes the scripts one at a time: it gathers the graphemes that
 * compete there, loads the three pattern sets for that selection through a CFolderPatternsManager,
 * then reads the script's samples in parallel. The readings keep the order of the samples, so the
 * two are matched by index.
 */
#include "training/Readings.h"

#include <algorithm>

#include "Parallel.h"
#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/patterns/PatternList.h"
#include "classify/patterns/PatternsManager.h"
#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "shape/RecognizerImage.h"

namespace Draveth::Patterns {

namespace {

constexpr size_t MostVariants = 6;

CReading ReadSample(const CSample& sample, const CCharPatternSets& sets, const CGridSet& allowed,
                    CCharOptions options) {
    if (sample.script == Script::Marks)
        options &= {CharOption::Omnifont, CharOption::DiffPatterns, CharOption::Raster};
    const CRLEImage comparison = sets.raster->MakeComparisonImage(sample.image);
    CRecVariantList list;
    CRecVariant bestUserPattern;
    COmnifontCharRecognizer recognizer(comparison, sample.image, 0, list, options, {}, {}, bestUserPattern, allowed,
                                       sample.script == Script::Hebrew, nullptr);
    recognizer.patterns = sets;
    recognizer.Recognize();
    recognizer.Refine();

    CReading reading{{list.begin(), list.begin() + std::min<size_t>(list.size(), MostVariants)}};
    const CPairScoreInput input{recognizer.Image().OmnifontFeatures(), sample.image,
                                recognizer.Image().NormalisedImage(), comparison};
    // PairScore takes two variants at a time, so an odd one at the end is paired with itself: five
    // variants are scored as 0 and 1, 2 and 3, 4 and 4. An empty list skips the loop, which keeps
    // `size() - 1` from wrapping round.
    for (size_t i = 0; i < reading.variants.size(); i += 2)
        sets.omnifont->PairScore(reading.variants[i], reading.variants[std::min(i + 1, reading.variants.size() - 1)],
                                 input);
    return reading;
}

}  // namespace

CFolderPatternsManager::CFolderPatternsManager(std::string folder) : folder(std::move(folder)) {}

Cvx::CPtr<CPatternsProxy> CFolderPatternsManager::GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                                              const CPatternList* selection) {
    std::u16string served(fontType);
    CVX_ASSERT(MapPatternFontType(kind, served));
    const CPatternKindRegistration& registration = FindPatternKind(kind);
    const std::string path = PatternPath(folder, Cvx::ToUtf8(served), Cvx::ToUtf8(registration.suffix));
    // The key is the path alone, so the selection counts only when a file is first loaded. A later
    // call with another selection gets the set made for the first one.
    if (!loaded.contains(path))
        loaded[path] = Cvx::MakeObject<CHolder>(registration.creator(served, path, selection));
    return loaded[path];
}

// The pointer leads into `variants` and is good only until that vector changes.
const CRecVariant* CReading::Find(Grapheme grapheme) const {
    const auto found = std::ranges::find(variants, grapheme, &CRecVariant::grapheme);
    return found == variants.end() ? nullptr : &*found;
}

CCharOptions AllClassifiers() {
    using enum CharOption;
    return {Omnifont,       Punctuation,      DiffPatterns, Contour,         Raster,
            RasterGeometry, OmnifontGeometry, Alternatives, RaiseFirstWeight};
}

std::vector<CReading> ReadSamples(const CSamples& samples, const CPlans& plans, const std::string& folder,
                                  std::string_view fontType, CCharOptions options) {
    std::vector<CReading> readings(samples.size());
    const std::u16string type = Cvx::ToUtf16(fontType);
    for (Script script : AllScripts) {
        CPatternList selection;
        for (const auto& [grapheme, plan] : plans) {
            if (plan.CompetesIn(script))
                selection.graphemes.Add(grapheme);
        }
        // Each script needs a manager of its own, since a manager keeps the first selection it
        // loaded a file with. It also owns the sets whose bare pointers go into `sets`, so it has
        // to outlive the parallel loop.
        CFolderPatternsManager manager(folder);
        const CCharPatternSets sets{
            &manager.GetPatterns(PatternKinds::Raster, type, &selection)->As<CRasterPatterns>(),
            &manager.GetPatterns(PatternKinds::Omnifont, type, &selection)->As<COmnifontPatterns>(),
            &manager.GetPatterns(PatternKinds::Contour, type, &selection)->As<CContourPatterns>()};
        // Each task writes only the slot of its own sample, so the readings need no lock.
        ForEachInParallel(samples.size(), [&](size_t i) {
            if (samples[i].script == script)
                readings[i] = ReadSample(samples[i], sets, selection.graphemes, options);
        });
    }
    return readings;
}

std::string PatternPath(const std::string& folder, std::string_view fontType, std::string_view suffix) {
    // Only the first eight bytes of the font type enter the file name, so types that differ later
    // share a file.
    return Cvx::FileSystem::Merge(folder, fontType.substr(0, 8), suffix);
}

}  // namespace Draveth::Patterns
