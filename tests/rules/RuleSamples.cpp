#include "RuleSamples.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace Draveth::Testing {

namespace {

CRuleSample Noise(int width, int height, unsigned percent) {
    std::minstd_rand random(width * height + percent);
    CTextArt rows(height, std::string(width, '.'));
    for (std::string& row : rows) {
        for (char& pixel : row)
            pixel = random() % 100 < percent ? '#' : '.';
    }
    CRuleSample sample = SampleFromArt(rows);
    sample.name = "noise of " + std::to_string(percent) + "%";
    return sample;
}

}  // namespace

CCalligraphAnalyzerContext CRuleSample::Context(int left, int top) const {
    const CMetricImage metric(pixels, {left, top, left + pixels.Width(), top + pixels.Height()}, baseLine, letterHeight,
                              std::max(1, letterHeight / 8), CMetricImage::AnyTopCut, CMetricImage::AnyBottomCut,
                              false);
    return {Cvx::MakeObject<CRecognizerImage>(metric), fontType, {}};
}

CRuleSample SampleFromArt(const CTextArt& rows, int factor) {
    const CRLEImage pixels = EnlargedImageFromArt(rows, factor);
    return {"art that starts " + rows.front(), pixels, pixels.Height()};
}

CRuleSample RenderSample(const std::string& text, const CTypeStyle& style) {
    const CRenderedLine line = RenderLine(text, style);
    return {text + " in " + style.font + " at " + std::to_string(static_cast<int>(style.size)), line.image,
            line.baseLine, line.xHeight};
}

std::vector<CRuleSample> RenderSamples(const std::string& texts, const CTypeStyle& style) {
    std::vector<CRuleSample> samples;
    std::istringstream stream(texts);
    for (std::string text; stream >> text;)
        samples.push_back(RenderSample(text, style));
    return samples;
}

CRuleSample Broken(const CRuleSample& sample, double column, double row) {
    const CImageRect ink = sample.Context().Image().Rect();
    const CImagePoint cross = ink.PointAtFraction(FixedFromDouble(column), FixedFromDouble(row));
    CTextArt rows = ArtFromImage(sample.pixels);
    rows[cross.y].assign(rows[cross.y].size(), '.');
    for (std::string& each : rows)
        each[cross.x] = '.';

    CRuleSample broken = sample;
    broken.name += ", broken";
    broken.pixels = ImageFromArt(rows);
    return broken;
}

std::vector<CRuleSample> HostileSamples() {
    std::vector<CRuleSample> shapes = {
        SampleFromArt({"..", ".."}),
        SampleFromArt({"#"}),
        SampleFromArt({"##", "##"}),
        SampleFromArt({"#....#", "......", "......", "#....#"}),
        SampleFromArt({std::string(30, '#')}),
        SampleFromArt(CTextArt(30, "#")),
        SampleFromArt({"...#", "..#.", ".#..", "#..."}),
        SampleFromArt({"#"}, 60),
        SampleFromArt({"#####", "#...#", "#.#.#", "#...#", "#####"}, 5),
        Noise(18, 26, 20),
        Noise(18, 26, 55),
        Noise(18, 26, 85),
    };
    for (const CRuleSample& tiny : RenderSamples("a 8 i", {.size = 9}))
        shapes.push_back(tiny);
    for (const CRuleSample& whole : RenderSamples("2 5 8 A B g", {}))
        shapes.push_back(Broken(whole, 0.5, 0.3));

    std::vector<CRuleSample> samples;
    for (const CRuleSample& shape : shapes) {
        for (const std::u16string_view fontType : FontTypes)
            samples.emplace_back(shape).fontType = fontType;
    }
    return samples;
}

CDiffAnswer Ask(const Rules::CDiffSlot& row, CCalligraphAnalyzerContext& context) {
    CRecVariant first;
    CRecVariant second;
    CDiffFeaturesVector record(first, second, context);
    CDiffAnswer answer{Rules::TryRule(row, record), record.Verdict()};
    for (const CFixedNumber feature : record.Features())
        answer.features.push_back(feature.Raw());
    return answer;
}

CDiffAnswer AskSlot(int slot, const CTextArt& art, std::u16string_view fontType, const Rules::CRuleModule& module) {
    CRuleSample sample = SampleFromArt(art);
    sample.fontType = fontType;
    auto context = sample.Context();
    return Ask(*module.FindDifferential(slot), context);
}

void ExpectEnds(std::span<const CEndCase> cases, const Rules::CRuleModule& module) {
    for (const auto& [name, slot, art, font, verdict, featureCount] : cases) {
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art, font, module);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

}  // namespace Draveth::Testing
