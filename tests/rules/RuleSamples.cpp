/*
 * Makes the images that rule tests run on, and runs rules on them. A sample starts as drawn art,
 * seeded noise or a rendered line, and carries its pixels with the base line, letter height and
 * font type that a rule needs. The functions that break, wear, stretch, lean or thicken a sample
 * leave it as it is and return a changed one with a longer name, so they can be chained and a
 * failure tells how its image was made. Context turns a sample into what a rule reads; Ask and
 * AskSlot run one differential rule on that and return its end, verdict and features.
 */
#include "RuleSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/Random.h"

namespace Draveth::Testing {

namespace {

CRuleSample Noise(int width, int height, unsigned percent) {
    // The seed depends on the arguments alone and the standard fixes this generator's sequence, so
    // the same call draws the same noise in every run.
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

/// Turns the grey `ink` by `turn` tenths of a degree clockwise about the middle of row `baseLine`: each pixel takes the
/// grey found where the page's point under it came from, between the four pixels round it, and what comes from beyond
/// the rendering is paper. Where turned ink would leave the image, the image grows to hold it; returns the rows added
/// above.
int Turn(std::vector<double>& ink, int& width, int& height, int baseLine, int turn) {
    // 1800 tenths of a degree make half a turn. Rows count downwards, so a positive angle turns
    // clockwise: at 900 a point to the right of the middle goes below it.
    const double angle = turn * std::numbers::pi / 1800, cosine = std::cos(angle), sine = std::sin(angle);
    const double middleX = (width - 1) / 2.0, middleY = baseLine;
    // The bounds start at the old frame and only widen, so the image never shrinks and the added
    // columns and rows are never negative.
    double left = 0, top = 0, right = width - 1, bottom = height - 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (ink[static_cast<size_t>(y) * width + x] <= 0)
                continue;
            const double dx = x - middleX, dy = y - middleY;
            const double toX = middleX + cosine * dx - sine * dy, toY = middleY + sine * dx + cosine * dy;
            left = std::min(left, std::floor(toX));
            top = std::min(top, std::floor(toY));
            right = std::max(right, std::ceil(toX));
            bottom = std::max(bottom, std::ceil(toY));
        }
    }
    const int addedLeft = static_cast<int>(-left), addedTop = static_cast<int>(-top);
    // Both bounds are pixels of the image, hence the one more: from -2 to 10 makes 13 columns.
    const int turnedWidth = static_cast<int>(right - left) + 1, turnedHeight = static_cast<int>(bottom - top) + 1;
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height ? ink[static_cast<size_t>(y) * width + x] : 0.0;
    };
    std::vector<double> turned(static_cast<size_t>(turnedWidth) * turnedHeight);
    for (int y = 0; y < turnedHeight; ++y) {
        for (int x = 0; x < turnedWidth; ++x) {
            // Back to the old image's coordinates first, then the turn undone, so that every new
            // pixel gets a value and no gaps open between turned ones.
            const double dx = x - addedLeft - middleX, dy = y - addedTop - middleY;
            const double fromX = middleX + cosine * dx + sine * dy, fromY = middleY - sine * dx + cosine * dy;
            // Rounded down, not towards zero: -0.3 lies between columns -1 and 0 with u = 0.7,
            // where a bare cast would give column 0 and u = -0.3.
            const int column = static_cast<int>(std::floor(fromX)), row = static_cast<int>(std::floor(fromY));
            const double u = fromX - column, v = fromY - row;
            turned[static_cast<size_t>(y) * turnedWidth + x] =
                (1 - v) * ((1 - u) * at(column, row) + u * at(column + 1, row)) +
                v * ((1 - u) * at(column, row + 1) + u * at(column + 1, row + 1));
        }
    }
    // The lambda above reads the grey and its size by reference, so these change only after the
    // last pixel is taken.
    ink.swap(turned);
    width = turnedWidth;
    height = turnedHeight;
    return addedTop;
}

}  // namespace

CCalligraphAnalyzerContext CRuleSample::Context(int left, int top) const {
    const Cvx::CRect rect{left, top, left + pixels.Width(), top + pixels.Height()};
    // Letters lower than eight pixels would give a scale of 0; a height of 42 gives 5.
    const int scale = std::max(1, letterHeight / 8);
    // A blank sample stands for a piece whose ink is all gone: its place and measures, and no image.
    CMetricImage metric;
    if (pixels.HasInk()) {
        metric = CMetricImage(pixels, rect, baseLine, letterHeight, scale, CMetricImage::AnyTopCut,
                              CMetricImage::AnyBottomCut, false);
    } else {
        metric.rect = rect;
        metric.baseLine = baseLine;
        metric.height = letterHeight;
        metric.scale = scale;
    }
    // With no raster patterns, as a context must have some.
    static const CRasterPatterns noRaster(u"Normal");
    // The context gets the address of the raster patterns, which are static so that it stays valid
    // after this call. Each call makes an image object of its own.
    return {Cvx::MakeObject<CRecognizerImage>(metric), fontType, {.raster = &noRaster}};
}

CRuleSample SampleFromArt(const CTextArt& rows, int factor) {
    // The art must have at least one row, as the name quotes the first. The base line is the
    // height of the image, so the drawing stands on it.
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
    // Texts are parted by white space: "a 8 i" gives three samples, an empty string none.
    for (std::string text; stream >> text;)
        samples.push_back(RenderSample(text, style));
    return samples;
}

CRuleSample Broken(const CRuleSample& sample, double column, double row) {
    const CImageRect ink = sample.Context().Image().Rect();
    // The fractions are of the image's rectangle: 0.5 and 0.3 set the cross halfway over and three
    // tenths down. The whole row and the whole column through that point are then cleared, which
    // parts the strokes they cross.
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
    // The first shape has no ink, which takes the branch of Context that sets the measures without
    // an image.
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
        // Every shape comes once in each font type, since a rule may take another path, or leave
        // at once, by the type alone.
        for (const std::u16string_view fontType : FontTypes)
            samples.emplace_back(shape).fontType = fontType;
    }
    return samples;
}

CDiffAnswer Ask(const Rules::CDiffSlot& row, CCalligraphAnalyzerContext& context) {
    CRecVariant first;
    CRecVariant second;
    CDiffFeaturesVector record(first, second, context);
    // Values in braces are evaluated from left to right, so the rule has run before its verdict is
    // read.
    CDiffAnswer answer{Rules::TryRule(row, record), record.Verdict()};
    // Features are copied whatever the end was, so a rule that stopped early still shows those it
    // had recorded.
    for (const CFixedNumber feature : record.Features())
        answer.features.push_back(feature.Raw());
    return answer;
}

CDiffAnswer AskSlot(int slot, const CTextArt& art, std::u16string_view fontType, const Rules::CRuleModule& module) {
    CRuleSample sample = SampleFromArt(art);
    sample.fontType = fontType;
    auto context = sample.Context();
    // The slot must be a differential row of this module, as the row found is used directly.
    return Ask(*module.FindDifferential(slot), context);
}

void ExpectEnds(std::span<const CEndCase> cases, const Rules::CRuleModule& module) {
    for (const auto& [name, slot, art, font, verdict, featureCount] : cases) {
        // The checks do not stop the loop, so the trace is what tells which case a failure belongs
        // to.
        SCOPED_TRACE(std::string(name) + ", slot " + std::to_string(slot));
        const CDiffAnswer answer = AskSlot(slot, art, font, module);
        EXPECT_EQ(answer.end, Rules::RuleEnd::Completed);
        EXPECT_EQ(answer.verdict, verdict);
        EXPECT_EQ(answer.features.size(), featureCount);
    }
}

CRuleSample Drawn(std::string name, const CRLEImage& pixels, int letterHeight) {
    return {std::move(name), pixels, pixels.Height(), letterHeight};
}

/// Wear: pixels on the edge of the ink flip now and then, and a few specks fall near it. Seeded by the glyph's number.
CRuleSample Worn(const CRuleSample& sample, uint64_t seed) {
    Cvx::CRandom random(seed);
    // Edges are judged on the untouched copy; otherwise one flipped pixel would make new edges for
    // the pixels after it.
    const CTextArt clean = ArtFromImage(sample.pixels);
    CTextArt worn = clean;
    // Beyond the picture counts as paper, so ink on the border is an edge too.
    const auto isInk = [&](int x, int y) {
        return y >= 0 && x >= 0 && y < std::ssize(clean) && x < std::ssize(clean[y]) && clean[y][x] == '#';
    };
    for (int y = 0; y < std::ssize(clean); ++y) {
        for (int x = 0; x < std::ssize(clean[y]); ++x) {
            const bool edge = isInk(x - 1, y) != isInk(x, y) || isInk(x + 1, y) != isInk(x, y) ||
                              isInk(x, y - 1) != isInk(x, y) || isInk(x, y + 1) != isInk(x, y);
            // A number is drawn only for edge pixels, so two shapes with the same seed wear
            // differently.
            if (edge && random.Between(0, 5) == 0)
                worn[y][x] = isInk(x, y) ? '.' : '#';
        }
    }
    // A picture without pixels has no place for a speck. In any other, the three may fall
    // anywhere, also on ink, where they change nothing.
    if (!worn.empty() && !worn.front().empty()) {
        for (int speck = 0; speck < 3; ++speck)
            worn[random.Between(0, std::ssize(worn) - 1)][random.Between(0, std::ssize(worn.front()) - 1)] = '#';
    }
    CRuleSample result = sample;
    result.name += ", worn";
    result.pixels = ImageFromArt(worn);
    return result;
}

/// Stretched across or along by num/den, each pixel taken from the nearest one of the sample.
CRuleSample Stretched(const CRuleSample& sample, int num, int den, bool across) {
    const CTextArt art = ArtFromImage(sample.pixels);
    const int height = std::ssize(art), width = height == 0 ? 0 : std::ssize(art.front());
    // Sizes are cut to whole pixels: a width of 10 by 44/40 makes 11.
    const int newWidth = across ? width * num / den : width, newHeight = across ? height : height * num / den;
    CRuleSample result = sample;
    result.name += (across ? ", wider by " : ", taller by ") + std::to_string(num) + "/" + std::to_string(den);
    // Mapping back never leaves the sample: of those 11 columns the last, 10, takes 10 * 40 / 44 =
    // 9, and columns 0 and 1 both take 0.
    result.pixels = ImageFromPixels(newWidth, newHeight, [&](int x, int y) {
        return art[across ? y : y * den / num][across ? x * den / num : x] == '#';
    });
    // Only a change of height moves the base line: 30 by 44/40 becomes 33.
    if (!across)
        result.baseLine = sample.baseLine * num / den;
    return result;
}

/// Leaning right by num/den: each row moved right by that much of its height above the bottom row.
CRuleSample Leaning(const CRuleSample& sample, int num, int den) {
    const CTextArt art = ArtFromImage(sample.pixels);
    const int height = std::ssize(art), width = height == 0 ? 0 : std::ssize(art.front());
    // The shift of the top row, which is the largest, is the room added on the right. With 41 rows
    // and 4/40 the top moves by 4 and the bottom by 0.
    const int lean = height == 0 ? 0 : (height - 1) * num / den;
    CRuleSample result = sample;
    result.name += ", leaning by " + std::to_string(num) + "/" + std::to_string(den);
    result.pixels = ImageFromPixels(width + lean, height, [&](int x, int y) {
        const int from = x - (height - 1 - y) * num / den;
        return from >= 0 && from < width && art[y][from] == '#';
    });
    return result;
}

/// With a pen one pixel broader: ink spreads right and down.
CRuleSample Thickened(const CRuleSample& sample) {
    const CTextArt art = ArtFromImage(sample.pixels);
    const int height = std::ssize(art), width = height == 0 ? 0 : std::ssize(art.front());
    CRuleSample result = sample;
    result.name += ", thickened";
    // Read from the unchanged art, so ink spreads by one pixel and no further: a lone pixel
    // becomes a square of two by two. The picture keeps its size, and ink on its last column or
    // row does not spread beyond it.
    result.pixels = ImageFromPixels(width, height, [&](int x, int y) {
        return art[y][x] == '#' || (x > 0 && art[y][x - 1] == '#') || (y > 0 && art[y - 1][x] == '#') ||
               (x > 0 && y > 0 && art[y - 1][x - 1] == '#');
    });
    return result;
}

/// Each shape twice: in the normal font type and in one of the others.
std::vector<CRuleSample> InTwoFontTypes(const std::vector<CRuleSample>& shapes) {
    std::vector<CRuleSample> samples;
    for (size_t i = 0; i < shapes.size(); ++i) {
        samples.push_back(shapes[i]);
        samples.push_back(shapes[i]);
        // Index 0 is skipped and the others are taken in turn: the first shape gets type 1, the
        // second type 2, and after the last type it starts again at 1.
        samples.back().fontType = FontTypes[1 + i % (Rules::FontCount - 1)];
    }
    return samples;
}

CRuleSample RenderDegraded(const std::string& text, const CTypeStyle& style, const CDegradation& degradation,
                           int turn) {
    CRenderedLine line = RenderLine(text, style);
    // Not constant, because turning may enlarge the image; the blur and the cut below must use the
    // new size.
    int width = line.gray.Width(), height = line.gray.Height();
    std::vector<double> ink(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            ink[static_cast<size_t>(y) * width + x] = line.gray.Row(y)[x];
    }
    int top = 0;
    if (turn != 0)
        top = Turn(ink, width, height, line.baseLine, turn);
    if (degradation.blur > 0) {
        // A Gaussian, taken across and then along, cut at three deviations.
        const int reach = static_cast<int>(std::ceil(3 * degradation.blur));
        std::vector<double> weights;
        double total = 0;
        for (int d = -reach; d <= reach; ++d)
            total += weights.emplace_back(std::exp(-0.5 * d * d / (degradation.blur * degradation.blur)));
        // With weights that add up to one, even ink keeps its grey, so the threshold means the
        // same at any blur.
        for (double& weight : weights)
            weight /= total;
        std::vector<double> spread(ink.size());
        // Each pass reads the grey and writes the other buffer, and the swap makes its result the
        // input of the next. After the second pass the final grey is back where the cut reads it.
        for (const bool across : {true, false}) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    double sum = 0;
                    for (int d = -reach; d <= reach; ++d) {
                        const int u = across ? x + d : x, v = across ? y : y + d;
                        if (u >= 0 && v >= 0 && u < width && v < height)
                            sum += weights[d + reach] * ink[static_cast<size_t>(v) * width + u];
                    }
                    spread[static_cast<size_t>(y) * width + x] = sum;
                }
            }
            ink.swap(spread);
        }
    }
    Cvx::CRandom random(degradation.seed);
    // Rendered afresh for its name and measures; the pixels are replaced by the degraded ones.
    CRuleSample sample = RenderSample(text, style);
    sample.pixels = ImageFromPixels(width, height, [&](int x, int y) {
        const double noise = degradation.noise > 0 ? random.Between(-degradation.noise, degradation.noise) : 0;
        // A higher value is darker: at a threshold of 128, a grey of 120 becomes ink only with
        // noise of 8 or more.
        return ink[static_cast<size_t>(y) * width + x] + noise >= degradation.threshold;
    });
    // Turning may have added rows above, which push the base line down: with 2 rows, 30 becomes
    // 32. Without a turn this adds 0.
    sample.baseLine += top;
    if (turn != 0)
        sample.name += ", turned by " + std::to_string(turn) + "/10 degree";
    // Four characters of the printed number are kept: 0.7 reads 0.70.
    sample.name += ", blurred by " + std::to_string(degradation.blur).substr(0, 4) + ", cut at " +
                   std::to_string(degradation.threshold) +
                   (degradation.noise > 0 ? ", noise " + std::to_string(degradation.noise) : std::string());
    return sample;
}

// All three measures are in fortieths, so 40 leaves a size alone and 44 makes it a tenth larger.
// The lean comes last and is therefore taken from the stretched height. Steps that would change
// nothing are skipped and leave no trace in the name.
CRuleSample Reshaped(CRuleSample sample, int across, int along, int lean) {
    if (across != 40)
        sample = Stretched(sample, across, 40, true);
    if (along != 40)
        sample = Stretched(sample, along, 40, false);
    if (lean != 0)
        sample = Leaning(sample, lean, 40);
    return sample;
}

}  // namespace Draveth::Testing
