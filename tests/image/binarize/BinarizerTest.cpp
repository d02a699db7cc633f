/*
 * Renders a line of text, turns it into a grey scan with chosen light, noise and specks, and
 * checks the images that binarization makes of it. Most tests measure the result against the
 * rendered line, which is the known truth, or against the same band cut at one fixed grey. Three
 * images come out of each run, and the light one must lie within the normal one and that within
 * the dark one, whatever the band and the line record hold. Some tests change global settings and
 * have to reset them before they check anything.
 */
#include <gtest/gtest.h>

#include <random>

#include "image/binarize/Binarizer.h"
#include "image/binarize/ImageWithThresholds.h"
#include "image/binarize/RingFilter.h"
#include "image/binarize/Thresholding.h"
#include "image/texture/ImageOperations.h"
#include "platform/corvix/Settings.h"
#include "support/GreyScan.h"
#include "support/RaisedError.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

// Rendered once and shared by the tests, so it is handed out as const.
const CRenderedLine& Line() {
    static const CRenderedLine line = RenderLine("The quick brown fox jumps over the lazy dog, and back again.");
    return line;
}

CImageWithThresholds Binarize(const CScanStyle& style) {
    return {ScanLine(Line(), style), RecordOfLine(Line()), 0};
}

// The thresholds per column are all zero, so the offset alone decides and the whole band is cut at
// one grey. Higher greys are ink here, so raising the value leaves less of it.
CRLEImage FixedThreshold(const CGrayImage& band, int grey) {
    return BuildByThreshold(band, std::vector<uint8_t>(band.Width()), grey);
}

// The union with a larger image adds nothing exactly when the smaller one lies wholly inside it.
bool IsWithin(const CRLEImage& inner, const CRLEImage& outer) {
    return UniteImages(inner, outer).IsEqual(outer);
}

TEST(Binarizer, FollowsUnevenLightWhereNoFixedThresholdDoes) {
    // The two styles swap their first two values, so the light slopes once in each direction.
    for (const CScanStyle style : {CScanStyle{10, 140, 100, 8}, CScanStyle{140, 10, 100, 15}}) {
        const CImageWithThresholds images = Binarize(style);
        EXPECT_LT(WrongPixelShare(images.normalImage, Line().image), 0.1);
        EXPECT_LT(images.lightImage.GetInkArea(), images.normalImage.GetInkArea());
        EXPECT_GT(images.darkImage.GetInkArea(), images.normalImage.GetInkArea());
        const CGrayImage band = ScanLine(Line(), style);
        // Every fourth grey from 0 to 252 is tried; even the best must get more than 0.3 of the
        // pixels wrong, where the binarizer stays below 0.1 on the same style.
        for (int grey = 0; grey < 256; grey += 4)
            EXPECT_GT(WrongPixelShare(FixedThreshold(band, grey), Line().image), 0.3);
    }
}

TEST(Binarizer, ReadsPureFaintAndNoisyPrint) {
    EXPECT_LT(WrongPixelShare(Binarize({0, 0, 255}).normalImage, Line().image), 0.02);
    EXPECT_LT(WrongPixelShare(Binarize({60, 60, 40, 5}).normalImage, Line().image), 0.1);
    EXPECT_LT(WrongPixelShare(Binarize({60, 60, 120, 60}).normalImage, Line().image), 0.15);
}

TEST(Binarizer, FiltersOnlyASpeckledBand) {
    const CLineRecord record = RecordOfLine(Line());
    for (const int speckPercent : {0, 15}) {
        const CGrayImage band = ScanLine(Line(), {.noise = 8, .speckPercent = speckPercent});
        CBinarizer binarizer(band, CBinarizerParams(record));
        binarizer.Run(false);
        // Filtering is expected only for the specks; the band that has just noise must come
        // through unfiltered.
        const CGrayImage expected = speckPercent == 0 ? band : ApplyRingFilters(band);
        EXPECT_TRUE(FixedThreshold(binarizer.Band(), 110).IsEqual(FixedThreshold(expected, 110)));
        // A run that is a second pass already takes its one fit, and filters nothing.
        CBinarizer second(band, CBinarizerParams(record));
        second.Run(true);
        EXPECT_TRUE(FixedThreshold(second.Band(), 110).IsEqual(FixedThreshold(band, 110)));
    }
    // The specks alone outweigh the text, which comes out thin but clean.
    const CRLEImage text = Binarize({.noise = 8, .speckPercent = 15}).normalImage;
    EXPECT_GT(text.GetInkArea(), 0.55 * Line().image.GetInkArea());
    // The union grows beyond the true text only by ink outside the letters, so this limits stray
    // specks to a tenth of the text's area, while the line above it limits how much of the letters
    // may be lost.
    EXPECT_LT(UniteImages(text, Line().image).GetInkArea(), 1.1 * Line().image.GetInkArea());
}

TEST(Binarizer, RingFiltersKeepBlocksButNotSpecksOrHairlines) {
    const auto filter = [](const CTextArt& art) {
        // Ink is drawn at 200 and cut again at 100, so a mark is in the resulting art only if the
        // filters left it more than faint.
        CGrayImage band(static_cast<int>(art[0].size()), static_cast<int>(art.size()), 300);
        ImageFromArt(art).ForEachRun(
            [&](int y, CRun run) { std::fill_n(band.MutableRow(y) + run.start, run.Length(), 200); });
        return ArtFromImage(FixedThreshold(ApplyRingFilters(band), 100));
    };
    // Neither the single dot nor the stroke one pixel wide and three high is left.
    EXPECT_EQ(filter({".......", ".#...#.", ".....#.", ".....#.", "......."}), CTextArt(5, "......."));
    // The solid block stays and the dot in the second column goes, but the pair in the last column
    // is kept. A band of one row comes back unchanged as well.
    EXPECT_EQ(filter({".#..###..#", "....###..#", "....###..."}), (CTextArt{"....###..#", "....###..#", "....###..."}));
    EXPECT_EQ(filter({".#."}), CTextArt{".#."});
}

TEST(Binarizer, LooksOnlyAtTheColumnsWithTextAndLeavesTheSourceAlone) {
    // Thirty spaces between the words are wide enough to split the band into three ranges, each
    // reaching about 40 pixels beyond its word.
    const CRenderedLine line = RenderLine("near" + std::string(30, ' ') + "far" + std::string(30, ' ') + "beyond");
    const CGrayImage band = ScanLine(line, {.noise = 8});
    const std::vector<CColumnRange> ranges = FindColumnRanges(band, CBinarizerParams(RecordOfLine(line))).ranges;
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_NEAR(ranges[1].start, line.words[1].left - 40, 4);
    EXPECT_NEAR(ranges[1].end, line.words[1].right + 40, 4);

    CLineRecord record = RecordOfLine(line);
    // The record now covers the middle word and 10 pixels on each side, so the ink must end at
    // that word although the band holds the other two.
    record.left = line.words[1].left - 10;
    record.right = line.words[1].right + 10;
    // Taken before the binarizer runs, to compare the caller's band with afterwards.
    const CRLEImage before = FixedThreshold(band, 110);
    const CInkBounds ink = CImageWithThresholds(band, record, 0).normalImage.GetInkBounds();
    EXPECT_NEAR(ink.left, line.words[1].left, 2);
    EXPECT_NEAR(ink.right, line.words[1].right, 2);
    EXPECT_TRUE(FixedThreshold(band, 110).IsEqual(before));
}

TEST(Binarizer, TakesPredefinedThresholds) {
    Cvx::SetSetting("Draveth\\Binarizer", "UsePredefinedThreshold", "true");
    const CImageWithThresholds images = Binarize({});
    // Settings are global, so they are reset as soon as the images exist and before a check can
    // fail.
    Cvx::ResetSettings();
    const CGrayImage band = ScanLine(Line(), {});
    // The light image is cut ten greys above the normal one and the dark image ten below, which
    // gives them less and more ink in turn.
    EXPECT_TRUE(images.lightImage.IsEqual(FixedThreshold(band, 138)));
    EXPECT_TRUE(images.normalImage.IsEqual(FixedThreshold(band, 128)));
    EXPECT_TRUE(images.darkImage.IsEqual(FixedThreshold(band, 118)));
}

TEST(Binarizer, NestsItsImagesForAnyBandAndAnyRecord) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int trial = 0; trial < 1000; ++trial) {
        // Every fourth band is at most 6 pixels wide and every fifth at most 3 high, the rest up
        // to 400 by 60. The resolution starts at 1, because 0 is an error of its own.
        const int width = 1 + below(trial % 4 == 0 ? 6 : 400);
        const int height = 1 + below(trial % 5 == 0 ? 3 : 60);
        CGrayImage band(width, height, 1 + below(400));
        const int greys[] = {below(3), below(256), below(256), below(256), 255};
        const int patch = 1 + below(20);
        // The inner value gets 1 added because a limit of 0 would divide by zero. The noise limit
        // ends up between 1 and 80.
        const int noise = 1 + below(below(80) + 1);
        // The modulus is 2 + x / 100, at most 5 for the last column 399, so the index stays within
        // the five greys. The sum is capped at 255 before the cast: 255 + 79 would otherwise wrap
        // round to 78.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                band.MutableRow(y)[x] = static_cast<uint8_t>(
                    std::min(greys[(x / patch) * (y / patch + trial) % (2 + x / 100)] + below(noise), 255));
        // The record may place its lines above or below the band, as the second value ranges from
        // minus half the height to about one and a half times it.
        CLineRecord record(below(2 * height), below(2 * height) - height / 2, height, 0);
        record.upperIntrusion = {0, 0, below(2), below(2 * height)};
        record.lowerIntrusion = {0, below(2 * height), below(2), 2 * height};
        record.left = below(2) * below(width);

        Cvx::SetSetting("Draveth\\Binarizer", "FitToSingleCluster", trial % 2 == 0 ? "true" : "false");
        const CImageWithThresholds images(band, record, 0);
        // Reset before the ASSERTs, which leave the test at the first failure and would otherwise
        // carry the setting into later tests. The trial number in the message, with the fixed
        // seed, leads back to the failing band.
        Cvx::ResetSettings();
        ASSERT_TRUE(images.normalImage.Validate()) << trial;
        ASSERT_TRUE(IsWithin(images.lightImage, images.normalImage)) << trial;
        ASSERT_TRUE(IsWithin(images.normalImage, images.darkImage)) << trial;
    }
}

TEST(Binarizer, RejectsABandWithoutAResolution) {
    EXPECT_EQ(RaisedError([] { CImageWithThresholds(CGrayImage(9, 9, 0), {}, 0); }), "ERR_DV_IMAGE_LOW_RESOLUTION");
}

}  // namespace
}  // namespace Draveth::Testing
