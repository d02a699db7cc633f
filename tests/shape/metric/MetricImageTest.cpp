#include "shape/MetricImage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/corvix/Errors.h"
#include "platform/corvix/Random.h"
#include "shape/StructuralImage.h"
#include "shape/features/OmnifontFeatures.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

constexpr int LetterHeight = 20;

CMetricImage PieceAt(int top, const CRLEImage& image, int baseLine, int topKeepRow = CMetricImage::AnyTopCut) {
    return {image, {100, top, 100 + image.Width(), top + image.Height()}, baseLine, LetterHeight, 2, topKeepRow};
}

CMetricImage RandomPiece(Cvx::CRandom& random) {
    const double density = random.Uniform(0.02, 1);
    const int limit = random.Chance(0.3) ? 5 : 70;
    const CRLEImage image = ImageFromPixels(random.Between(1, limit), random.Between(1, limit),
                                            [&](int, int) { return random.Chance(density); });
    const int baseLine = random.Between(-10, 60), height = random.Between(1, 40);
    // A blank image is no piece: the callers keep it from the metric image.
    if (!image.HasInk())
        return {};
    return {image, {0, 0, image.Width(), image.Height()}, baseLine, height, 2};
}

TEST(MetricImage, CutsSpecksButNotDotsOrKeptRows) {
    const Cvx::CRect body(2, 10, 12, 30);
    const CRLEImage specked = ImageFromRects(14, 40, {{5, 1, 7, 3}, body, {5, 36, 6, 37}});
    const CMetricImage cut = PieceAt(5, specked, 30);
    EXPECT_EQ(cut.rect, body.Shifted(100, 5));
    EXPECT_EQ(cut.baseLine, 20);
    EXPECT_EQ(cut.cutInk, 5);
    EXPECT_FALSE(cut.flags.Has(MetricImageFlag::HasEmptyRows));
    // The walk stops at the last row, so a speck there alone stays with the body.
    const CMetricImage lastRowKept = PieceAt(5, ImageFromRects(14, 37, {{5, 1, 7, 3}, body, {5, 36, 6, 37}}), 30);
    EXPECT_EQ(lastRowKept.rect, Cvx::CRect(2, 10, 12, 37).Shifted(100, 5));
    EXPECT_EQ(lastRowKept.cutInk, 4);

    EXPECT_EQ(PieceAt(5, specked, 30, 6).rect.top, 6);
    // Cutting this speck would take away too many columns.
    EXPECT_EQ(PieceAt(5, ImageFromRects(30, 40, {{25, 1, 27, 3}, body}), 30).rect.top, 6);

    const CMetricImage dotted = PieceAt(5, ImageFromRects(14, 40, {{5, 2, 9, 6}, body}), 30);
    EXPECT_EQ(dotted.rect.top, 7);
    EXPECT_TRUE(dotted.flags.Has(MetricImageFlag::HasEmptyRows));
}

TEST(MetricImage, CroppedPieceHasTheMarksOfItsOwnRows) {
    // Blank margins, specks above and below and gaps inside, so that most pieces are cropped or cut.
    Cvx::CRandom random(5);
    for (int i = 0; i < 400; i++) {
        const int width = random.Between(1, 40), height = random.Between(1, 60);
        std::vector<Cvx::CRect> rects;
        for (int count = random.Between(1, 4); count > 0; count--) {
            const int left = random.Between(0, width - 1), top = random.Between(0, height - 1);
            rects.push_back({left, top, random.Between(left + 1, width), random.Between(top + 1, height)});
        }
        const CRLEImage image = ImageFromRects(width, height, rects);
        const CMetricImage piece(image, {7, 3, 7 + width, 3 + height}, random.Between(-5, 60), random.Between(1, 40),
                                 2);
        SCOPED_TRACE(testing::PrintToString(ArtFromImage(image)));
        const CMetricImage fresh = CMetricImage::Uncropped(piece.image, piece.rect, piece.baseLine, piece.height);
        EXPECT_EQ(piece.upperMark, fresh.upperMark);
        EXPECT_EQ(piece.lowerMark, fresh.lowerMark);
        EXPECT_EQ(piece.flags.Has(MetricImageFlag::HasEmptyRows), fresh.flags.Has(MetricImageFlag::HasEmptyRows));
    }
}

TEST(MetricImage, TakesVeryTallImagesButNoBlankOne) {
    // A caller keeps a piece without ink away: it has no body to crop to.
    for (const bool tryCut : {true, false})
        EXPECT_THROW(CMetricImage(CRLEImage(3, 2), {0, 0, 3, 2}, 1, LetterHeight, 1, CMetricImage::AnyTopCut,
                                  CMetricImage::AnyBottomCut, tryCut),
                     Cvx::CAssertionFailure);
    EXPECT_EQ(PieceAt(0, ImageFromRects(9, 1500, {{1, 1, 5, 1400}}), 1).Rows(), 1399);
}

TEST(MetricImage, CutsWhatHangsInFromNeighbouringLines) {
    const Cvx::CRect body(0, 14, 12, 34);
    CMetricImage detached = PieceAt(0, ImageFromRects(12, 50, {{0, 0, 12, 11}, body, {0, 38, 12, 50}}), 34);
    EXPECT_TRUE(detached.CutDetachedParts(50, false));
    EXPECT_EQ(detached.rect, body.Shifted(100, 0));
    // The blank rows were cut away with the parts, but the piece as it was cut out still had them.
    EXPECT_TRUE(detached.flags.Has(MetricImageFlag::HasEmptyRows));

    CMetricImage touching = PieceAt(0, ImageFromRects(12, 50, {{5, 0, 7, 50}, body}), 34);
    EXPECT_EQ(touching.upperMark, 21);
    EXPECT_EQ(touching.lowerMark, -1);
    EXPECT_FALSE(touching.CutDetachedParts(50, false));
    EXPECT_TRUE(touching.CutDetachedParts(50, true));
    EXPECT_EQ(touching.rect.top, 14);
    EXPECT_TRUE(touching.CutDetachedParts(50, true));
    EXPECT_EQ(touching.rect.bottom, 34);

    CMetricImage stem = PieceAt(10, ImageFromRects(4, 40, {{0, 0, 4, 40}}), 24);
    EXPECT_EQ(stem.FindBottomCut(50), 24);
    EXPECT_FALSE(stem.flags.Has(MetricImageFlag::BottomCutFound));
}

// Only pieces of up to 1200 rows are cut again against their line; a taller one stays as it was cut out.
TEST(MetricImage, CutsWhatHangsInOnlyFromPiecesUpToTwelveHundredRows) {
    for (const int scale : {24, 25}) {
        const int rows = 50 * scale;
        const CRLEImage image = ImageFromRects(12 * scale, rows,
                                               {{0, 0, 12 * scale, 11 * scale},
                                                {0, 14 * scale, 12 * scale, 34 * scale},
                                                {0, 38 * scale, 12 * scale, 50 * scale}});
        CMetricImage piece(image, {0, 0, image.Width(), rows}, 34 * scale, LetterHeight * scale, 2);
        ASSERT_EQ(piece.Rows(), rows);
        EXPECT_EQ(piece.CutDetachedParts(rows, true), rows <= 1200) << rows;
        EXPECT_EQ(piece.Rows(), rows <= 1200 ? 20 * scale : rows) << rows;
    }
}

TEST(MetricImage, ShearingKeepsItsPlaceOnTheLineAndItsMeasures) {
    CMetricImage stem = PieceAt(4, ImageFromArt({"#", "#", "#"}), 3);
    stem.scale = 2;
    stem.cutInk = 50;
    stem.upperMark = 7;
    stem.flags.Set(MetricImageFlag::Graphics);
    int shifts[3];
    const CMetricImage sheared = stem.MakeSheared(1, 1, shifts);
    EXPECT_EQ(ArtFromImage(sheared.image), CTextArt({"..#", ".#.", "#.."}));
    EXPECT_EQ(sheared.rect, Cvx::CRect(94, 4, 97, 7));
    EXPECT_EQ(shifts[0], 2);
    EXPECT_EQ(
        std::tuple(sheared.scale, sheared.cutInk, sheared.upperMark, sheared.flags.Has(MetricImageFlag::Graphics)),
        std::tuple(1, 50, 7, true));
}

TEST(StructuralImage, IsTransposedWithStrokesOfAQuarter) {
    const CTextArt expected = {"########", "########", "......##", "......##",
                               "......##", "......##", "......##", "......##"};
    for (const int stroke : {3, 14}) {
        const CMetricImage ell = PieceAt(0, ImageFromRects(60, 60, {{0, 0, stroke, 60}, {0, 60 - stroke, 60, 60}}), 60);
        EXPECT_EQ(ArtFromImage(MakeStructuralImage(ell, {8, 8})), expected) << stroke;
    }
}

// Four strokes one pixel too thick in all, a quarter of a pixel each, keep their width: the change rounds to none.
TEST(StructuralImage, RoundsTheStrokeChangeOnce) {
    const CMetricImage strokes = PieceAt(0, ImageFromArt({"###.....", "......##", "##......", "......##"}), 17);
    EXPECT_EQ(ArtFromImage(MakeStructuralImage(strokes, {4, 4})), CTextArt({"#.#.", "#...", "....", ".#.#"}));
}

TEST(StructuralImage, RemovesSlant) {
    const CRLEImage slash =
        ImageFromPixels(30, 40, [](int x, int y) { return (x - (39 - y) / 2) / 6 == 0 && x >= (39 - y) / 2; });
    EXPECT_EQ(EstimateSlant(slash), Cvx::rational(1, 2));
    EXPECT_GT(MakeStructuralImage(PieceAt(0, slash, 40), {4, 4, ScalingOption::RemoveSlant}).GetInkArea(), 13);
}

TEST(StructuralImage, ScalesAboutTheCentreOnlyWhereItLiesInside) {
    // Its second side comes to be scaled as "##....", "......", "#....." with the centre at column 2; thinned, the
    // picture ends left of the centre.
    const CTextArt piece = {"##.#", "##..", "....", "....", "....", "..##"};
    const CRLEImage scaled =
        MakeStructuralImage(CMetricImage(ImageFromArt(piece), {100, 0, 104, 6}, 6, LetterHeight, 2,
                                         CMetricImage::AnyTopCut, CMetricImage::AnyBottomCut, false),
                            {3, 6, ScalingOption::KeepCentre});
    EXPECT_EQ(ArtFromImage(scaled), CTextArt({"######", "......", "######"}));
}

TEST(StructuralImage, UnsharingCopiesOnlyAPictureThatAnotherHandleHolds) {
    CRLEImage own = ImageFromArt({"##.", ".#."});
    const CRLEImage kept = UnshareRLEImage(own);
    EXPECT_TRUE(kept.SharesBodyWith(own));

    const CRLEImage shared = own;
    CRLEImage copy = UnshareRLEImage(own);
    ASSERT_FALSE(copy.SharesBodyWith(own));
    EXPECT_TRUE(copy.IsEqual(own));
    EXPECT_FALSE(copy.IsShared());
    copy.MirrorHorizontally();
    EXPECT_EQ(ArtFromImage(shared), CTextArt({"##.", ".#."}));
    EXPECT_TRUE(UnshareRLEImage(CRLEImage()).IsNull());
}

// A piece without a picture has nothing to scale, whatever the targets.
TEST(StructuralImage, APieceWithoutPictureIsReturnedAsItIs) {
    EXPECT_TRUE(MakeStructuralImage(CMetricImage(), {0, 0}).IsNull());
}

TEST(StructuralImage, AnyPieceAndOptionsGiveAValidImageOfTheTargetSize) {
    Cvx::CRandom random(1);
    for (uint32_t round = 0; round < 3200; round++) {
        const CMetricImage piece = RandomPiece(random);
        if (piece.IsEmpty())
            continue;
        const uint32_t hash = piece.image.GetHash();
        const auto options = Cvx::CFlags<ScalingOption>::FromBits(round % 16);
        // A raster geometry that scales about the centre has sides of two or more.
        const int least = options.Has(ScalingOption::KeepCentre) && !options.Has(ScalingOption::KeepThickness) ? 2 : 1;
        const CNormalisationParams params{random.Between(least, 32), random.Between(least, 32), options};
        const CRLEImage scaled = MakeStructuralImage(piece, params);
        ASSERT_TRUE(scaled.Validate()) << round;
        ASSERT_EQ(scaled.Height(), params.width);
        ASSERT_EQ(scaled.Width(), params.height);
        ASSERT_EQ(piece.image.GetHash(), hash);
    }
}

TEST(OmnifontFeatures, OfAFrameWorkedOutByHand) {
    const CRLEImage frame = ImageFromPixels(24, 24, [](int x, int y) { return std::min({x, y, 23 - x, 23 - y}) < 6; });
    COmnifontFeatures features;
    ExtractOmnifontFeatures(features, CGraphImage(PieceAt(0, frame, 24), false));
    const auto group = [&](int first, int count = 7) {
        return std::vector<int>(&features.values[first], &features.values[first] + count);
    };
    // Of 432 pixels and 7776 squares, the top rows hold 144 and 3456 and the middle ones 144 and 864.
    EXPECT_EQ(group(0), std::vector({5, 0, 0, 10, 13, 0, 0}));
    EXPECT_EQ(group(7), std::vector({10, 0, 0, 10, 3, 0, 0}));
    // Nine columns: six full ones and three of two runs.
    EXPECT_EQ(group(21), std::vector({6, 0, 0, 12, 14, 0, 0}));
    EXPECT_EQ(group(42), std::vector({10, 0, 0, 5, 1, 0, 0}));
    EXPECT_EQ(group(70, 3), std::vector({15, 15, 30}));
}

TEST(OmnifontFeatures, DiagonalBandsFollowTheirDiagonalsInWideAndTallPieces) {
    constexpr int DiagonalInk = 59, AntiDiagonalInk = 66;
    for (const auto [width, rows] : {Cvx::CSize{30, 50}, Cvx::CSize{50, 30}}) {
        const CRLEImage backslash =
            ImageFromPixels(width, rows, [w = width, h = rows](int x, int y) { return std::abs(x * h - y * w) < 150; });
        COmnifontFeatures features;
        ExtractOmnifontFeatures(features, CGraphImage(PieceAt(0, backslash, rows), false));
        EXPECT_GE(features.values[DiagonalInk], 25);
        EXPECT_LE(features.values[AntiDiagonalInk], 8);
    }
}

// The position features measure a piece against its line's letter height, which every piece has; a piece without
// one is the program's own fault, not a piece to measure as though its letters were a pixel high.
TEST(OmnifontFeatures, RefuseAPieceWithoutALetterHeight) {
    const CRLEImage square = ImageFromPixels(12, 12, [](int, int) { return true; });
    const CMetricImage piece(square, {0, 0, 12, 12}, 12, 0, 1);
    COmnifontFeatures features;
    EXPECT_THROW(ExtractOmnifontFeatures(features, CGraphImage(piece, false)), Cvx::CAssertionFailure);
}

TEST(OmnifontFeatures, StayNearTheirScaleOnAnyPiece) {
    Cvx::CRandom random(2);
    for (int round = 0; round < 2000; round++) {
        if (const CMetricImage piece = RandomPiece(random); !piece.IsEmpty()) {
            COmnifontFeatures features;
            ExtractOmnifontFeatures(features, CGraphImage(piece, false));
            ASSERT_LE(std::ranges::max(features.values), 60) << round;
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
