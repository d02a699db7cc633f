// Without classifiers every pair measure is 0, and a block in the wrong order or place would pass every other test.
// Here each measure takes a value of its own, twice over, which shows where each differential rule puts it; the places
// are kept in PairBlockPlaces.txt. A new rule is recorded there once its places agree with its description.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "RuleSamples.h"
#include "platform/corvix/Text.h"
#include "rules/b/ModuleB.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

// Each rule description writes a measure with one letter or digit.
constexpr std::pair<PairMeasure, char> Letters[] = {
    {OmnifontPairScore, 'L'},   {OmnifontWeight, '9'},       {RasterWeight, '7'},      {ContourWeight, '2'},
    {OmnifontDistance, '4'},    {RasterDistance, '3'},       {ContourDistance, '6'},   {RasterPairDistance, '5'},
    {FirstOmnifontWeight, 'o'}, {SecondOmnifontWeight, 'p'}, {FirstRasterWeight, 'r'}, {SecondRasterWeight, 's'},
    {FirstContourWeight, 'c'},  {SecondContourWeight, 'd'},
};

/// Two readings whose classifier matches give every measure a value of its own.
struct CFakeMeasures {
    Grapheme graphemes[2];
    CClassifierMatch first[3];  ///< omnifont, raster, contour
    CClassifierMatch second[3];
};

const CFakeMeasures Fakes[] = {
    {{"c"_grapheme, "e"_grapheme}, {{50, 12}, {61, 7}, {23, 40}}, {{41, 20}, {37, 9}, {18, 25}}},
    {{"e"_grapheme, "c"_grapheme}, {{60, 30}, {45, 16}, {29, 11}}, {{44, 13}, {52, 40}, {21, 35}}},
};

/// The pair score asks for patterns, even where it finds none of the readings'.
CSmallPatternsManager& Patterns() {
    static CSmallPatternsManager patterns{TrainSmallPatterns("ce", 1)};
    return patterns;
}

class CFakeClassifiers {
public:
    explicit CFakeClassifiers(const CFakeMeasures& fakes) {
        const auto fill = [](CRecVariant& reading, const CClassifierMatch(&matches)[3]) {
            reading.omnifont = matches[0];
            reading.raster = matches[1];
            reading.contour = matches[2];
            for (const RecVariantFlag block : {RVF_Omnifont, RVF_Raster, RVF_Contour})
                reading.flags.Set(block);
        };
        fill(first, fakes.first);
        fill(second, fakes.second);
        first.grapheme = fakes.graphemes[0];
        second.grapheme = fakes.graphemes[1];
    }

    /// The features, or none when the rule fails, decides or declines.
    std::vector<int> Run(const CDiffSlot& row, const CRuleSample& sample) {
        CSmallPatternsManager& patterns = Patterns();
        const CMetricImage metric = sample.Context().ImageDescriptor();
        CCalligraphAnalyzerContext context(
            Cvx::MakeObject<CRecognizerImage>(metric, patterns.Raster().MakeComparisonImage(metric)), sample.fontType,
            {.raster = &patterns.Raster(), .omnifont = &patterns.Omnifont(), .contour = &patterns.Contour()});
        CRecVariant one = first, other = second;
        CDiffFeaturesVector record(one, other, context);
        std::vector<int> features;
        if (TryRule(row, record) == RuleEnd::Completed && record.Verdict() == DiffVerdict::None) {
            for (const CFixedNumber feature : record.Features())
                features.push_back(feature.Raw());
        }
        return features;
    }

    int Value(PairMeasure measure, const CRuleSample& sample) {
        const std::vector<int> pushed = Run(CDiffSlot(0, CPairBlock(measure)), sample);
        if (pushed.size() != 1)
            throw std::runtime_error("measure " + std::to_string(static_cast<int>(measure)));
        return pushed[0];
    }

private:
    CRecVariant first, second;
};

const std::vector<CRuleSample>& Samples() {
    static const std::vector<CRuleSample> samples = [] {
        std::vector<CRuleSample> all = RenderSamples("a e o n 2 5 8 B R g ü f 1 l", {.font = SerifFont, .size = 44});
        for (const CRuleSample& more : RenderSamples("a e o 2 5 8 B g", {.font = SansFont, .size = 36}))
            all.push_back(more);
        // Marks off the base line, for the rules that settle every letter standing on it.
        for (const CRuleSample& more : RenderSamples("~ - ^", {.font = SerifFont, .size = 44}))
            all.push_back(more);
        return all;
    }();
    return samples;
}

/// Where a rule puts each measure, one character a feature ('.' for its own, '?' for one that follows the
/// classifiers otherwise), on the first sample that it measures; '-' when it measures none.
std::string PlacesFor(const CDiffSlot& row, std::u16string_view fontType) {
    CFakeClassifiers fakes[] = {CFakeClassifiers(Fakes[0]), CFakeClassifiers(Fakes[1])};
    for (CRuleSample sample : Samples()) {
        sample.fontType = fontType;
        const std::vector<int> features[] = {fakes[0].Run(row, sample), fakes[1].Run(row, sample)};
        if (features[0].empty() || features[0].size() != features[1].size())
            continue;
        std::map<std::pair<int, int>, char> letterByValues;
        for (const auto& [measure, letter] : Letters) {
            const std::pair values(fakes[0].Value(measure, sample), fakes[1].Value(measure, sample));
            if (values.first != values.second)
                letterByValues.emplace(values, letter);
        }
        std::string places;
        for (size_t i = 0; i < features[0].size(); ++i) {
            if (features[0][i] == features[1][i]) {
                places += '.';
                continue;
            }
            const auto found = letterByValues.find({features[0][i], features[1][i]});
            places += found == letterByValues.end() ? '?' : found->second;
        }
        return places;
    }
    return "-";
}

/// "A599 L972.." or, where font types differ, "A599 Normal L972.. Italic L972..."
std::string PlacesLine(char module, const CDiffSlot& row) {
    std::string places[FontCount];
    for (int font = 0; font < FontCount; ++font)
        places[font] = PlacesFor(row, FontTypes[font]);
    std::string line = module + std::to_string(row.slot);
    if (std::ranges::all_of(places, [&](const std::string& each) { return each == places[0]; }))
        return line + " " + places[0];
    for (int font = 0; font < FontCount; ++font)
        line += " " + Cvx::ToUtf8(FontTypes[font]) + " " + places[font];
    return line;
}

std::map<std::string, std::string> RecordedPlaces() {
    std::map<std::string, std::string> lines;
    std::ifstream file(DRAVETH_SOURCE_DIR "/tests/rules/PairBlockPlaces.txt");
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#')
            lines.emplace(line.substr(0, line.find(' ')), line);
    }
    return lines;
}

TEST(PairBlockSweep, EachMeasureTakesItsRecordedPlace) {
    // The pair score and the raster pair distance need trained patterns of the two readings, and stay 0: they show
    // as the rule's own features.
    CFakeClassifiers fakes[] = {CFakeClassifiers(Fakes[0]), CFakeClassifiers(Fakes[1])};
    std::set<std::pair<int, int>> values;
    for (const auto& [measure, letter] : Letters) {
        const std::pair value(fakes[0].Value(measure, Samples()[0]), fakes[1].Value(measure, Samples()[0]));
        if (measure != OmnifontPairScore && measure != RasterPairDistance) {
            EXPECT_TRUE(value.first != value.second && values.insert(value).second) << letter;
        }
    }

    const std::map<std::string, std::string> recorded = RecordedPlaces();
    for (const auto& [module, letter] : {std::pair(&ModuleA, 'A'), {&ModuleB, 'B'}}) {
        for (const CDiffSlot& row : module().Differential()) {
            const std::string line = PlacesLine(letter, row);
            const auto found = recorded.find(line.substr(0, line.find(' ')));
            if (found == recorded.end())
                ADD_FAILURE() << "not recorded yet; once it agrees with the rule's description, add\n" << line;
            else
                EXPECT_EQ(line, found->second);
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
