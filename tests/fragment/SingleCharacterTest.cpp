/*
 * Reads isolated character images through CCharRecognizer, given either as runs or as a bitmap,
 * and checks the best reading, the error raised for malformed images and the options derived from
 * flags. The fixture trains a small pattern set and hooks it into fake services, which must be
 * alive while a character is read.
 */
#include <gtest/gtest.h>

#include "classify/structural/patterns/StructPatternsSelection.h"
#include "fragment/accents/CharRecognizer.h"
#include "image/rle/RleBits.h"
#include "support/FragmentReading.h"
#include "support/RaisedError.h"
#include "support/RenderedLine.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {
namespace {

using enum CharacterImageKind;

class SingleCharacter : public testing::Test {
protected:
    // Trained on plain letters and loose accents, with no whole é or ü, so an accented reading has
    // to be put together from two parts.
    CSmallPatternsManager manager{TrainSmallPatterns("aemnu", 3, {{"/_up"_grapheme, "´"}, {":_up"_grapheme, "¨"}})};
    /// Never loaded: without flags no rule is run.
    CStructPatternsSelection structural{u"Normal"};
    CFakeFragmentServices services{"a e m n u e/ u:"_graphemes};

    SingleCharacter() {
        // These are plain pointers into the fixture; manager and structural are declared before
        // services and so outlive it.
        services.patterns = {.raster = &manager.Raster(), .omnifont = &manager.Omnifont(), .structural = &structural};
        services.accentsAbove = "/_up :_up"_graphemes;
        services.bases = "e u"_graphemes;
    }

    /// The name of the best reading; empty when there is none.
    static std::string Read(std::string_view text, CharacterImageKind kind) {
        const CRenderedLine line = RenderLine(text, {.size = 42});
        const CRLEImage& image = line.image;
        const CCharacterImageInfo info{kind, image.Width(), image.Height(), BitRowStride(image.Width(), 4)};
        std::vector<uint8_t> bits(info.bytesPerRow * info.height);
        RleRowsToBytes(image.Rows(), bits.data(), info.width, BitPolarity::BlackIsOne, 4, info.height);
        // Runs are handed over straight from the rendered image, which line keeps alive until the
        // reading is done; the bitmap is used for the other kind.
        const void* pixels = kind == Runs ? static_cast<const void*>(image.Rows()) : bits.data();
        const auto readings = CCharRecognizer(info, pixels, line.baseLine, line.xHeight, {}, {}).Recognize();
        return readings.empty() ? "" : GraphemeName(readings[0].grapheme);
    }
};

TEST_F(SingleCharacter, ReadsRunsAndBitmapsAndPutsAccentsTogether) {
    for (const CharacterImageKind kind : {Runs, Bitmap})
        for (const auto& [text, name] : {std::pair{"a", "a"}, {"m", "m"}, {"é", "e/"}, {"ü", "U:"}, {" ", ""}})
            EXPECT_EQ(Read(text, kind), name);
}

TEST_F(SingleCharacter, RefusesBadImages) {
    // Each case breaks one rule of the layout. In a row 8 wide, the run {2, 9} ends past the edge,
    // {4, 6} before {1, 2} runs backwards, and {-1, 2} starts before column 0; a bitmap 9 wide
    // does not fit in 1 byte per row.
    const std::pair<CCharacterImageInfo, std::vector<CRun>> cases[] = {
        {{Runs, 8, 1}, {{2, 9}, RowEnd}},    {{Runs, 8, 1}, {{4, 6}, {1, 2}, RowEnd}},
        {{Runs, 8, 1}, {{-1, 2}, RowEnd}},   {{Runs, 8, 1}, {{0, 0}}},
        {{Runs, -1, 1}, {RowEnd}},           {{Bitmap, 9, 1, 1}, {RowEnd}},
        {{Bitmap, 8, 1, 1, 1, 8}, {RowEnd}}, {{static_cast<CharacterImageKind>(2), 8, 1}, {RowEnd}}};
    // Construction and reading both happen inside the lambda, so the error may come from either.
    for (const auto& image : cases)
        EXPECT_EQ(RaisedError([&] { CCharRecognizer(image.first, image.second.data(), 1, 1, {}, {}).Recognize(); }),
                  "ERR_DV_BAD_CHARACTER_IMAGE");
}

// Nothing is read of an image without columns or rows, so it may come without pixels.
TEST_F(SingleCharacter, AnImageWithoutColumnsOrRowsHasNoReading) {
    for (const CharacterImageKind kind : {Runs, Bitmap})
        for (const auto& [width, height] : {std::pair{0, 0}, {0, 5}, {5, 0}})
            EXPECT_TRUE(CCharRecognizer({kind, width, height}, nullptr, 1, 1, {}, {}).Recognize().empty());
}

TEST(SingleCharacterOptions, FollowTheFlags) {
    // Flags do not merely add options: 0x40000 alone changes nothing, while 0x70600 also clears
    // bit 0x4000, which is set in the result for no flags.
    for (const auto& [flags, options] :
         {std::pair{0u, 0x267B3u}, {0x40000, 0x267B3}, {0x200, 0x727FB3}, {0x70600, 0x72BFFF}})
        EXPECT_EQ(SingleCharacterOptions(Cvx::CFlags<CharacterFlag>::FromBits(flags)), CCharOptions::FromBits(options));
}

}  // namespace
}  // namespace Draveth::Testing
