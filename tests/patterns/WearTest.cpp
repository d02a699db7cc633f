#include "samples/Wear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "Trainer.h"
#include "platform/corvix/File.h"
#include "support/TemporaryFolder.h"
#include "training/DiffTraining.h"

namespace Draveth::Patterns {

namespace {

/// A stem four pixels wide and a hairline one pixel wide, on white.
CCoverage StemAndHairline() {
    const std::vector<std::string> rows = {
        "................", "..####.....#....", "..####.....#....", "..####.....#....", "..####.....#....",
        "..####.....#....", "..####.....#....", "..####.....#....", "..####.....#....", "................",
    };
    CCoverage ink{16, static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows) {
        for (const char pixel : row)
            ink.values.push_back(pixel == '#' ? 1.f : 0.f);
    }
    return ink;
}

Grapheme Accented() {
    return GraphemeByName(std::string_view("é"));
}

int InkOf(const CCoverage& ink) {
    return static_cast<int>(std::accumulate(ink.values.begin(), ink.values.end(), 0.f));
}

CCoverage Worn(Wear wear, uint64_t seed) {
    CCoverage ink = StemAndHairline();
    Cvx::CRandom random(seed);
    WearScanned(wear, ink, 12, random);
    return ink;
}

}  // namespace

// Each kind of wear does what its name says to a stem and a hairline, and the same generator wears the same way.
TEST(Wear, ChangesInkAsItsKindSaysAndRepeatsForOneSeed) {
    const int before = InkOf(StemAndHairline());
    for (const Wear wear : WornKinds) {
        int gainedInAll = 0, lostInAll = 0;
        for (uint64_t seed = 1; seed <= 20; seed++) {
            const CCoverage worn = Worn(wear, seed);
            EXPECT_EQ(worn.values, Worn(wear, seed).values) << NameOf(wear);
            const CCoverage ink = StemAndHairline();
            int gained = 0, lost = 0;
            for (size_t i = 0; i < ink.values.size(); i++) {
                gained += worn.values[i] > ink.values[i];
                lost += worn.values[i] < ink.values[i];
            }
            gainedInAll += gained;
            lostInAll += lost;
            switch (wear) {
                case Wear::Thickened:
                    EXPECT_GT(InkOf(worn), before);
                    EXPECT_EQ(lost, 0);
                    break;
                case Wear::Thinned:
                    // The hairline is gone, the stem's middle stays.
                    EXPECT_EQ(worn.At(11, 4), 0.f);
                    EXPECT_EQ(worn.At(3, 4), 1.f);
                    EXPECT_EQ(gained, 0);
                    break;
                case Wear::Broken:
                    EXPECT_EQ(gained, 0);
                    break;
                case Wear::Speckled:
                    EXPECT_EQ(lost, 0);
                    break;
                case Wear::Coarse:
                    for (int y = 0; y + 1 < worn.height; y += 2) {
                        for (int x = 0; x + 1 < worn.width; x += 2) {
                            EXPECT_TRUE(worn.At(x, y) == worn.At(x + 1, y) && worn.At(x, y) == worn.At(x, y + 1) &&
                                        worn.At(x, y) == worn.At(x + 1, y + 1));
                        }
                    }
                    break;
                default:
                    // Rotation and blur work on the outline and the scanner, before the pixels exist.
                    EXPECT_EQ(gained + lost, 0) << NameOf(wear);
            }
        }
        if (wear == Wear::Broken) {
            EXPECT_GT(lostInAll, 0);
        }
        if (wear == Wear::Speckled) {
            EXPECT_GT(gainedInAll, 0);
        }
    }
}

// The worn samples keep the held-out fonts apart, are never clean, and come out the same each time.
TEST(Wear, WornSamplesKeepTheHeldOutFontsApartAndRepeat) {
    CManifest manifest = CManifest::Read(DRAVETH_SOURCE_DIR "/data/training");
    std::erase_if(manifest.fonts, [](const CFontEntry& font) {
        return font.style != "regular" || !(font.family.starts_with("Liberation") || font.family == "Caladea");
    });
    std::erase_if(manifest.shapes, [](const CShapeEntry& shape) { return shape.text != "y" && shape.text != "é"; });
    const CFontType& normal = TrainedFontTypes().front();
    const CCorpus worn = CSampleMaker(manifest, 0.5f).MakeWorn(normal);
    const CCorpus again = CSampleMaker(manifest, 0.5f).MakeWorn(normal);
    ASSERT_FALSE(worn.training.empty());
    ASSERT_FALSE(worn.heldOut.empty());
    ASSERT_EQ(worn.training.size(), again.training.size());
    for (const bool isHeldOut : {false, true}) {
        const CSamples& samples = isHeldOut ? worn.heldOut : worn.training;
        for (size_t i = 0; i < samples.size(); i++) {
            EXPECT_EQ(manifest.fonts[samples[i].font].isHeldOut, isHeldOut);
            EXPECT_FALSE(samples[i].isClean);
            EXPECT_TRUE(samples[i].grapheme == "y"_grapheme || samples[i].grapheme == Accented());
        }
    }
    for (size_t i = 0; i < worn.training.size(); i++)
        EXPECT_EQ(worn.training[i].pixels, again.training[i].pixels);
}

// A ribbon takes ink off and a second strike adds some beside, before the scan, and each the same way for one seed.
TEST(Wear, TypedKindsGreyAndDoubleTheInk) {
    const CCoverage letter = StemAndHairline();
    const float before = std::accumulate(letter.values.begin(), letter.values.end(), 0.f);
    for (uint64_t seed = 1; seed <= 20; seed++) {
        for (const Wear wear : TypedWornKinds) {
            CCoverage ink = letter, again = letter;
            Cvx::CRandom random(seed), same(seed);
            WearInk(wear, ink, 12, random);
            WearInk(wear, again, 12, same);
            EXPECT_EQ(ink.values, again.values) << NameOf(wear);
            for (size_t i = 0; i < ink.values.size(); i++) {
                const float was = letter.values[i], is = ink.values[i];
                if (wear == Wear::RibbonGrey) {
                    // Grey, and lighter on one side, but never gone before the scan.
                    EXPECT_TRUE(is <= was && is >= 0.2f * was);
                } else {
                    EXPECT_TRUE(is >= was && is <= 1);
                }
            }
            const float after = std::accumulate(ink.values.begin(), ink.values.end(), 0.f);
            if (wear == Wear::RibbonGrey) {
                EXPECT_LT(after, before);
            } else {
                EXPECT_GT(after, before);
            }
        }
    }
    // The other kinds wear the scanned pixels and leave the ink alone, drawing nothing from the generator, so that
    // the samples of every other type and letter come out as they did before typed letters wore so.
    for (const Wear wear : {Wear::None, Wear::Broken}) {
        CCoverage ink = letter;
        Cvx::CRandom random(1);
        WearInk(wear, ink, 12, random);
        EXPECT_EQ(ink.values, letter.values) << NameOf(wear);
        EXPECT_EQ(random.Next(), Cvx::CRandom(1).Next()) << NameOf(wear);
    }
}

// A pen crosses a figure at the size of a cheque's scan with strokes a pixel or two wide that touch its print, only
// adding ink, and the same way for one seed.
TEST(Wear, PenCrossesTheFigureWithThinStrokes) {
    // A zero 24 pixels tall with strokes three wide, as E-13B's stands on a cheque scanned at 200 dpi.
    CCoverage zero{24, 34, std::vector<float>(24 * 34, 0.f)};
    for (int y = 5; y < 29; y++) {
        for (int x = 5; x < 19; x++)
            zero.At(x, y) = x < 8 || x > 15 || y < 8 || y > 25 ? 1.f : 0.f;
    }
    const auto crossed = [&](uint64_t seed) {
        CCoverage ink = zero;
        Cvx::CRandom random(seed);
        WearScanned(Wear::Crossed, ink, 24, random);
        return ink;
    };
    const auto isPen = [&](const CCoverage& ink, int x, int y) {
        return x >= 0 && y >= 0 && x < ink.width && y < ink.height && ink.At(x, y) > zero.At(x, y);
    };
    int touching = 0;
    constexpr int Seeds = 40;
    for (uint64_t seed = 1; seed <= Seeds; seed++) {
        const CCoverage ink = crossed(seed);
        EXPECT_EQ(ink.values, crossed(seed).values);
        bool touches = false;
        int gained = 0;
        for (int y = 0; y < ink.height; y++) {
            for (int x = 0; x < ink.width; x++) {
                EXPECT_GE(ink.At(x, y), zero.At(x, y));
                if (!isPen(ink, x, y))
                    continue;
                gained++;
                touches = touches || zero.At(std::max(x - 1, 0), y) > 0 || zero.At(std::min(x + 1, 23), y) > 0 ||
                          zero.At(x, std::max(y - 1, 0)) > 0 || zero.At(x, std::min(y + 1, 33)) > 0;
                // No pen stroke is three pixels wide both ways.
                bool isBlock = true;
                for (int dy = -1; dy <= 1; dy++) {
                    for (int dx = -1; dx <= 1; dx++)
                        isBlock = isBlock && isPen(ink, x + dx, y + dy);
                }
                EXPECT_FALSE(isBlock) << "seed " << seed << " at " << x << ", " << y;
            }
        }
        EXPECT_GT(gained, 0) << "seed " << seed;
        touching += touches;
    }
    EXPECT_GE(touching, Seeds * 3 / 4);
}

TEST(EngineConfusions, ReadsPairsOnceWithTheLowerGraphemeFirst) {
    const Testing::CTemporaryFolder folder;
    Cvx::WriteTextFile(folder.File("confusions.txt"),
                       "# TRUE READ COUNT\ny v 12\nv y 3\né e 7  # an accent lost\nq q 2\nno-such-grapheme e 5\n\n");
    const auto pairs = ReadEngineConfusions(folder.File("confusions.txt"));
    const auto ordered = [](Grapheme a, Grapheme b) { return CPatternIdPair{{std::min(a, b)}, {std::max(a, b)}}; };
    EXPECT_EQ(pairs, (std::vector{ordered("y"_grapheme, "v"_grapheme), ordered(Accented(), "e"_grapheme)}));
    EXPECT_TRUE(ReadEngineConfusions(folder.File("none.txt")).empty());
}

}  // namespace Draveth::Patterns
