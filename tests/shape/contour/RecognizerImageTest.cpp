/*
 * Checks what a recognizer image derives from its pixels: contours, contour features, letter
 * features and normalised views. Results are compared with fixed values or with the same thing
 * computed directly from the pixels, and are asked for again on other pieces that look alike, so
 * that a result taken from the wrong piece shows. Editing, copying and emptying an image must
 * change only that image. The last test covers intersections that are kept only while a rule run
 * is open.
 */
#include "shape/RecognizerImage.h"

#include <gtest/gtest.h>

#include "platform/corvix/Errors.h"
#include "shape/RuleTemporaries.h"
#include "support/TextArt.h"

namespace Draveth {
namespace {

// The letter is 14 columns by 13 rows with ink on all four edges, and the rectangles expected
// below follow from that.
const Testing::CTextArt LetterA = {
    "...#######....",  //
    "..##.....###..",  //
    ".###......###.",  //
    ".##.......###.",  //
    "..........###.",  //
    "....#########.",  //
    "..####....###.",  //
    ".###......###.",  //
    "###.......###.",  //
    "###.......###.",  //
    "###......####.",  //
    ".####..##.####",  //
    "..######...##.",  //
};

// The base line is given as the height of the art, so it lies just below the last row; the letter
// height is 12 and the scale 3. The frame excludes its right and bottom edges.
Cvx::CPtr<CRecognizerImage> MakeImage(const Testing::CTextArt& art, int left, int top) {
    const CRLEImage pixels = Testing::ImageFromArt(art);
    const Cvx::CRect frame(left, top, left + pixels.Width(), top + pixels.Height());
    return Cvx::MakeObject<CRecognizerImage>(CMetricImage(pixels, frame, pixels.Height(), 12, 3), pixels);
}

TEST(ContourFeatures, MatchAnIndependentComputationWhereverTheLetterStands) {
    // One table serves both places, so a feature that leaned on absolute coordinates would differ
    // at the far one.
    const std::array<uint8_t, ContourFeatureCount> expected = {
        0,  0,  12, 0,  0,  15, 0,  0,  7,                       //
        2,  0,  8,  1,  0,  8,  0,  0,  10,                      //
        20, 14, 10, 6,  12, 14, 26, 0,  0,  22, 15, 3,  3,  22,  //
        30, 15, 7,  9,  16, 9,  11, 11, 7,  11, 18, 15, 11, 7,   //
        30, 17, 8,  8,  16, 12, 22, 22, 11, 3,  15, 22, 7,  11,  //
        30, 14, 5,  11, 16, 15, 3,  3,  18, 15, 22, 11, 11, 18,  //
    };
    EXPECT_EQ(MakeImage(LetterA, 0, 0)->ContourFeatures().values, expected);
    EXPECT_EQ(MakeImage(LetterA, 30000, 20000)->ContourFeatures().values, expected);
}

TEST(ContourFeatures, ADotIsInAllZonesAndANarrowImageGetsMargins) {
    const auto dot = MakeImage({"#"}, 5, 5)->ContourFeatures().values;
    for (int zone = 0; zone < 4; ++zone)
        EXPECT_EQ(dot[CContourFeatures::FirstZone + zone * CContourFeatures::PerZone], 30);

    const auto bar = MakeImage(Testing::CTextArt(30, "##"), 0, 0)->ContourFeatures().values;
    // Integer division: 4 * 30 / 9 is 120 / 9, which gives 13.
    EXPECT_EQ(bar[CContourFeatures::FirstRowBand], 4 * 30 / 9);
    EXPECT_EQ(bar[CContourFeatures::FirstRowBand + 1], 4 * 30 / 9);
}

TEST(RecognizerImage, ViewsAreInLineCoordinatesAndCopiesStartAfresh) {
    const auto image = MakeImage(LetterA, 10, 20);
    // This rectangle includes its last pixels: columns 10 to 23 and rows 20 to 32. Vertices reach
    // one further, to 24 and 33, and the base row is 20 + 13.
    EXPECT_EQ(image->Rect(), CImageRect::Make(10, 20, 23, 32));
    EXPECT_EQ(image->BaseRow(), 33);
    EXPECT_EQ(image->ContourImage().VertexRect(), CImageRect::Make(10, 20, 24, 33));
    EXPECT_EQ(&image->ContourImage(), &image->ContourImage());
    // The raster counts from its own corner: (3,0) is the first ink of the top row, without the
    // offset of 10 and 20.
    EXPECT_TRUE(image->RasterImage().IsBlack(3, 0));

    image->Lock();
    const auto copy = image->CreateCopy();
    EXPECT_EQ(copy->Rect(), image->Rect());
    EXPECT_FALSE(copy->IsLocked());
    EXPECT_THROW(copy->Companion(), Cvx::CException);
}

TEST(RecognizerImage, PiecesWithTheSamePixelsGetTheFeaturesOfTheirOwnLine) {
    Testing::CTextArt blotted = LetterA;
    // Adds one ink pixel in the white gap of the seventh row and leaves the size as it was.
    blotted[6][7] = '#';
    struct CLine {
        const Testing::CTextArt& art;
        int baseLine, height, scale;
    };
    // Each line after the first differs from it in one thing: the height, the base line, the scale
    // or a single pixel.
    const std::vector<CLine> lines = {
        {LetterA, 13, 12, 1}, {LetterA, 13, 40, 1}, {LetterA, 9, 12, 1}, {LetterA, 13, 12, 3}, {blotted, 13, 12, 1},
    };
    const auto pieceOf = [](const CLine& line) {
        const CRLEImage pixels = Testing::ImageFromArt(line.art);
        return CMetricImage(pixels, {0, 0, pixels.Width(), pixels.Height()}, line.baseLine, line.height, line.scale);
    };
    std::vector<COmnifontFeatures> expected;
    for (const CLine& line : lines) {
        // Computed without a recognizer image, so these values cannot come from anything that such
        // images share.
        expected.emplace_back();
        ExtractOmnifontFeatures(expected.back(), CGraphImage(pieceOf(line), false));
    }
    // Every line gives the letter features of its own, so that a view taken from the wrong piece shows.
    for (size_t i = 1; i < lines.size(); i++)
        EXPECT_NE(expected[i].values, expected[0].values) << i;

    // In the second round each piece comes back after the others have been seen, so features
    // looked up by pixels alone would turn up on the wrong line.
    for (int round = 0; round < 2; round++) {
        for (size_t i = 0; i < lines.size(); i++) {
            const auto image = Cvx::MakeObject<CRecognizerImage>(pieceOf(lines[i]));
            EXPECT_EQ(image->OmnifontFeatures().values, expected[i].values) << "round " << round << ", line " << i;
        }
    }
}

TEST(RecognizerImage, EditingAPieceLeavesOthersWithTheSamePixelsAlone) {
    // Works from the descriptor as it is at the time of the call, so after an edit it gives the
    // values of the edited pixels.
    const auto fresh = [](const CRecognizerImage& image) {
        const CGraphImage normalised(image.Descriptor(), false);
        COmnifontFeatures features;
        ExtractOmnifontFeatures(features, normalised);
        return std::pair(normalised.Image(), features.values);
    };
    const auto first = MakeImage(LetterA, 10, 20);
    const auto [image, features] = fresh(*first);
    EXPECT_EQ(first->OmnifontFeatures().values, features);
    const auto second = MakeImage(LetterA, 10, 20);
    // Both pieces are asked for their features before the edit, so that anything they share is
    // already in place when one of them changes.
    EXPECT_EQ(second->OmnifontFeatures().values, features);

    // The rectangle is in line coordinates and clears the upper left 7 by 7 pixels of the letter.
    second->EraseRect(CImageRect::Make(10, 20, 16, 26));
    const auto [editedImage, editedFeatures] = fresh(*second);
    EXPECT_NE(editedFeatures, features);
    EXPECT_EQ(second->OmnifontFeatures().values, editedFeatures);
    EXPECT_TRUE(second->NormalisedImage().Image().IsEqual(editedImage));
    // The untouched piece and one made after the edit must both still give the values of the whole
    // letter.
    for (const auto& other : {first, MakeImage(LetterA, 10, 20)}) {
        EXPECT_EQ(other->OmnifontFeatures().values, features);
        EXPECT_TRUE(other->NormalisedImage().Image().IsEqual(image));
    }
}

TEST(RecognizerImage, PiecesWithTheSamePixelsAtTheSamePlaceGetEqualContoursOfTheirOwn) {
    Testing::CTextArt blotted = LetterA;
    blotted[6][7] = '#';
    const auto chains = [](const CContourImage& contours) {
        std::vector<std::vector<CImagePoint>> found;
        for (const CContour& contour : contours.AllContours())
            found.emplace_back(contour.Pixels().begin(), contour.Pixels().end());
        return found;
    };
    // The last three differ from the first by one column, one row or one pixel.
    const struct {
        const Testing::CTextArt& art;
        int left, top;
    } pieces[] = {{LetterA, 10, 20}, {LetterA, 11, 20}, {LetterA, 10, 19}, {blotted, 10, 20}};

    for (int round = 0; round < 2; round++) {
        // The images live until the end of the round, so pieces with equal pixels exist side by
        // side and the references to their contours stay valid.
        std::vector<Cvx::CPtr<CRecognizerImage>> images;
        for (const auto& [art, left, top] : pieces) {
            images.push_back(MakeImage(art, left, top));
            const CContourImage& contours = images.back()->ContourImage();
            const CContourImage expected(Testing::ImageFromArt(art), ContourPixels::Build, left, top);
            EXPECT_EQ(chains(contours), chains(expected)) << "round " << round << " at " << left << ", " << top;
            EXPECT_EQ(&contours.AllContours().front().Owner(), &contours);
        }
        // A copy that an edit leaves as it was traces like the original, but never hands out the original's contours.
        const auto copy = images.front()->CreateCopy();
        // The letter starts at column 10 and row 20, so this rectangle touches none of it.
        copy->EraseRect(CImageRect::Make(0, 0, 5, 5));
        EXPECT_EQ(chains(copy->ContourImage()), chains(images.front()->ContourImage()));
        EXPECT_NE(&copy->ContourImage(), &images.front()->ContourImage());
        // Two contour images at different addresses could still share one array of contours, so
        // the storage is compared too.
        EXPECT_NE(copy->ContourImage().AllContours().data(), images.front()->ContourImage().AllContours().data());
    }
}

TEST(RecognizerImage, AnEmptyImageKeepsItsLine) {
    // The metrics must survive two steps, emptying and copying, although the empty image has no
    // defined rectangle to derive them from.
    const auto empty = MakeImage(LetterA, 10, 20)->CreateEmptyLike()->CreateCopy();
    EXPECT_FALSE(empty->Rect().IsDefined());
    EXPECT_EQ(empty->BaseRow(), 33);
    EXPECT_EQ(empty->LetterHeight(), 12);
    EXPECT_TRUE(empty->RasterImage().IsEmpty());
    EXPECT_TRUE(empty->TransposedImage().IsNull());
    EXPECT_THROW(empty->ContourImage(), Cvx::CException);
}

TEST(RuleTemporaries, LastUntilTheOutermostRunEnds) {
    const auto a = MakeImage({"#"}, 0, 0);
    const auto b = a->CreateCopy();
    const auto result = a->CreateCopy();
    // No run is open yet, so nothing is kept and the look-up below finds nothing.
    KeepIntersection(a, b, result);
    EXPECT_FALSE(LookupIntersection(*a, *b));
    {
        const CRuleRunScope outer;
        {
            const CRuleRunScope inner;
            KeepIntersection(a, b, result);
        }
        // The end of the inner run must not drop the entry. It is found with the two images in
        // either order, but not for one image paired with itself.
        EXPECT_EQ(LookupIntersection(*b, *a), result);
        EXPECT_FALSE(LookupIntersection(*a, *a));
    }
    // With the outer run closed, the kept reference is gone and only the local pointer holds the
    // result.
    EXPECT_EQ(result->RefCount(), 1);
}

}  // namespace
}  // namespace Draveth
