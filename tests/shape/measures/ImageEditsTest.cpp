#include <gtest/gtest.h>

#include <random>

#include "TestImages.h"
#include "classify/structural/rules/RuleContext.h"
#include "platform/corvix/Errors.h"
#include "shape/RuleTemporaries.h"
#include "shape/parts/MultipleContourParts.h"
#include "shape/sticks/ImageStick.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

CImage Edited(const CImage& image, const std::function<void(CRecognizerImage&)>& edit) {
    const CImage copy = image->CreateCopy();
    edit(*copy);
    return copy;
}

void ExpectCropped(const CImage& image, const CPixelSet& expected) {
    EXPECT_EQ(BlackPixels(*image), expected);
    EXPECT_EQ(image->Rect(), BoxOf(expected));
    if (!image->IsEmpty()) {
        EXPECT_TRUE(image->Descriptor().image.Validate());
        EXPECT_EQ(image->CreateCopy()->BaseRow(), image->BaseRow());
    }
}

TEST(ImageEdits, EqualOperationsOnPixelSets) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto noise = [&] {
        const int width = 1 + below(20), height = 1 + below(20), density = 10 + below(80);
        const int left = below(20) - 5, top = below(20) - 5;
        return Place(ImageFromPixels(width, height, [&](int x, int y) { return x + y == 0 || below(100) < density; }),
                     left, top);
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const CImage a = noise(), b = noise();
        const CPixelSet ink = BlackPixels(*a), other = BlackPixels(*b);
        const auto expectKeeps = [&](const CImage& image, bool inside, const std::function<bool(CImagePoint)>& isIn) {
            ExpectCropped(image, Where(ink, [&](CImagePoint point) { return isIn(point) == inside; }));
        };

        const auto isInB = [&](CImagePoint point) { return other.contains({point.x, point.y}); };
        expectKeeps(CRecognizerImage::Intersection(a, b), true, isInB);
        expectKeeps(CRecognizerImage::Difference(a, b), false, isInB);

        const CImageRect rect = b->Rect();
        const auto isInRect = [&](CImagePoint point) { return rect.Contains(point); };
        expectKeeps(Edited(a, [&](auto& image) { image.CropTo(rect); }), true, isInRect);
        expectKeeps(Edited(a, [&](auto& image) { image.EraseRect(rect); }), false, isInRect);
        const CImage cleared = Edited(a, [&](auto& image) { image.ClearRectInFrame(rect); });
        EXPECT_EQ(BlackPixels(*cleared), Where(ink, std::not_fn(isInRect)));
        EXPECT_EQ(cleared->Rect(), a->Rect().United(rect));

        const CMultipleContourParts contours = b->AllContours();
        const CConnectedContour contour = contours.Contours()[below(contours.Count())];
        const auto isInside = [&](CImagePoint point) { return contour.Contour().ContainsPixel(point); };
        expectKeeps(Edited(a, [&](auto& image) { image.KeepInsideContour(contour); }), true, isInside);
        expectKeeps(Edited(a, [&](auto& image) { image.EraseInsideContour(contour); }), false, isInside);
        CPixelSet filled = Where(BlackPixels(*Place(ImageFromRects(50, 50, {{0, 0, 50, 50}}), -10, -10)), isInside);
        filled.insert(ink.begin(), ink.end());
        ExpectCropped(Edited(a, [&](auto& image) { image.FillInsideContour(contour); }), filled);
    }
}

TEST(ImageEdits, TheContextsImageCanOnlyBeEditedAsACopy) {
    CCalligraphAnalyzerContext context(Place(Glyphs().front()), u"Normal", {});
    const CImage image = context.TouchImage();
    const CPixelSet before = BlackPixels(*image);
    const CImageRect half = context.Tools().ImageRect().LeftHalf();
    // A rule program from a patterns file may try it, so it is refused by name.
    EXPECT_EQ(RaisedError([&] { image->EraseRect(half); }), "ERR_DV_RULE_EDITS_PROTECTED_IMAGE");
    EXPECT_EQ(RaisedError([&] { image->Slant(0); }), "ERR_DV_RULE_EDITS_PROTECTED_IMAGE");
    // An edit that finds nothing to change leaves even a locked image alone.
    const CImageSegment point{image->Rect().TopLeft(), image->Rect().TopLeft()};
    const std::function<void(CRecognizerImage&)> idleEdits[] = {
        [&](CRecognizerImage& i) { i.DrawSegment(point, 0_fx); },
        [](CRecognizerImage& i) { i.EraseRect(CImageRect{}); },
        [](CRecognizerImage& i) { i.ClearRectInFrame(CImageRect{}); },
        [](CRecognizerImage& i) { i.CropTo(CImageRect{}); },
        [](CRecognizerImage& i) { i.EraseInsideContour(CConnectedContour()); },
        [](CRecognizerImage& i) { i.FillInsideContour(CConnectedContour()); },
        [](CRecognizerImage& i) { i.KeepInsideContour(CConnectedContour()); },
    };
    for (const auto& edit : idleEdits) {
        EXPECT_NO_THROW(edit(*image));
        EXPECT_EQ(BlackPixels(*image), before);
    }
    const CImage blank = image->CreateEmptyLike();
    blank->Lock();
    EXPECT_NO_THROW(blank->EraseRect(half));
    EXPECT_NO_THROW(blank->CropTo(half));
    // It gives the image a frame.
    EXPECT_EQ(RaisedError([&] { blank->ClearRectInFrame(half); }), "ERR_DV_RULE_EDITS_PROTECTED_IMAGE");

    const CImage copy = image->CreateCopy();
    const CContourPixel leftmost = CRasterAndContourTools(copy).ExtremePixelInImage(180);
    copy->EraseRect(half);
    EXPECT_EQ(BlackPixels(*image), before);
    EXPECT_EQ(leftmost.X(), image->Rect().left);  // it outlives the pixels that it was taken from
    EXPECT_GT(CRasterAndContourTools(copy).ExtremePixelInImage(180).X(), half.right);
}

TEST(ImageEdits, AnUndefinedBandIsAnEditEvenOfAnImageWithoutInk) {
    const CImage blank = Place(Glyphs().front())->CreateEmptyLike();
    blank->Lock();
    EXPECT_EQ(blank->KeepStickBand({.x = 5, .y = 5, .angle = 90, .bandWidth = 3, .length = 10}), 0);
    EXPECT_EQ(RaisedError([&] { blank->KeepStickBand({}); }), "ERR_DV_RULE_EDITS_PROTECTED_IMAGE");
}

TEST(ImageEdits, AnIntersectionIsKeptUntilAnyImageIsEdited) {
    const CRuleRunScope rule;
    const CImage a = Place(Glyphs()[0]), b = Place(Glyphs()[1]);
    const CImage common = CRecognizerImage::Intersection(a, b);
    EXPECT_EQ(CRecognizerImage::Intersection(b, a), common);

    // An edit of an image that is neither of the two, nor their intersection, forgets it too; the new answer has the
    // same ink.
    const CImage elsewhere = Place(Glyphs()[2]);
    elsewhere->EraseRect(elsewhere->Rect());
    const CImage again = CRecognizerImage::Intersection(a, b);
    EXPECT_NE(again, common);
    EXPECT_EQ(BlackPixels(*again), BlackPixels(*common));
    // So does a difference, which edits its own new image.
    CRecognizerImage::Difference(b, a);
    EXPECT_NE(CRecognizerImage::Intersection(a, b), again);

    // An edit of either image changes what the intersection is.
    b->EraseRect(b->Rect());
    EXPECT_TRUE(CRecognizerImage::Intersection(a, b)->IsEmpty());
}

TEST(ImageEdits, DrawSegmentPaintsABandWithinTheFrame) {
    const auto draw = [](CImageSegment segment, CFixedNumber width) {
        const CImage image = Place(ImageFromRects(6, 5, {{0, 0, 6, 5}}));
        image->ClearRectInFrame(image->Rect());
        image->DrawSegment(segment, width);
        return ArtFromImage(image->Descriptor().image);
    };
    EXPECT_EQ(draw({{0, 2}, {5, 2}}, 2048_fx), (CTextArt{"......", "......", "######", "######", "......"}));
    EXPECT_EQ(draw({{6, 3}, {0, 0}}, 1_fx), (CTextArt{"##.....", "..##...", "....##.", "......#", "......."}));
    EXPECT_EQ(draw({{0, 0}, {2, 4}}, 3072_fx), (CTextArt{"##....", "##....", "###...", "###...", ".###.."}));

    // An image without pixels grows from nothing to the segment's box.
    const CImage empty = Place(ImageFromRects(6, 5, {{0, 0, 6, 5}}), 40, 30)->CreateEmptyLike();
    empty->DrawSegment({{45, 31}, {41, 33}}, 1024_fx);
    EXPECT_EQ(empty->Rect(), CImageRect::Make(41, 31, 45, 33));
    EXPECT_EQ(ArtFromImage(empty->Descriptor().image), (CTextArt{"....#", "..##.", "##..."}));
}

TEST(ImageEdits, SplitErasesOneSideAndLeavesRunEndsNearTheLineWhole) {
    const CImage image = Place(ImageFromArt({"#########", "######...", ".....####"}), 6, 0);
    const auto split = [&](CImageLine line, int side, double halfWidth) {
        return Edited(image, [&](auto& copy) { copy.SplitAlongLine(line, side, halfWidth); });
    };
    EXPECT_EQ(ArtFromImage(split({{10, 0}, 90}, 0, 2)->Descriptor().image), (CTextArt{"#####.", "######"}));
    EXPECT_EQ(split({{10, 0}, -90}, 180, 0)->Rect(), CImageRect::Make(10, 0, 14, 2));
    EXPECT_EQ(split({{0, 1}, 180}, 90, 0)->Rect(), CImageRect::Make(6, 0, 14, 1));
    EXPECT_EQ(split({{0, 1}, 0}, -90, 0)->Rect(), CImageRect::Make(6, 1, 14, 2));
}

TEST(ImageEdits, ANegativeHalfWidthTurnsTheBandRoundButKeepsOnlyInkThatWasThere) {
    // At 89 degrees the sine is 1 and the line drifts right by 18/1024 of a column a row: it passes row 0 at 10.0
    // and row 11 at 10.19. With the half width -3 the band runs from 13 down to 7 on both rows.
    CTextArt art(12, std::string(20, '.'));
    art[0] = ".....###############";
    art[11] = "............########";
    const CImage image = Place(ImageFromArt(art));
    const auto split = [&](int side) {
        const CImage rest = Edited(image, [&](auto& copy) { copy.SplitAlongLine({{10, 0}, 89}, side, -3.0); });
        return std::pair(rest->Rect(), ArtFromImage(rest->Descriptor().image));
    };
    // Keeping the right: the crossing run of row 0 is cut at the line, and the run of row 11 that starts past the
    // band's lower end at 7 stays whole, not widened to the cut at 10.
    CTextArt right(12, std::string(10, '.'));
    right[0] = "##########";
    right[11] = "..########";
    EXPECT_EQ(split(179), std::pair(CImageRect::Make(10, 0, 19, 11), right));
    // Keeping the left: the crossing run is cut after the line's own pixel, and the run of row 11 goes.
    EXPECT_EQ(split(0), std::pair(CImageRect::Make(5, 0, 10, 0), CTextArt{"######"}));
}

TEST(ImageEdits, SlantMovesEveryPixelAsSlantPointSaysAndCanBeUndone) {
    const CImage glyph = Place(Glyphs().front(), 700, 30);
    for (const bool shiftsRows : {true, false}) {
        for (const int angle : {-30, 14, 45, 350}) {
            const CImage image = glyph->CreateCopy();
            image->SetSlantShiftsRows(shiftsRows);
            image->Slant(angle);
            CPixelSet moved;
            for (const auto& [x, y] : BlackPixels(*glyph)) {
                const CImagePoint point = image->SlantPoint(CImagePoint::Make(x, y));
                moved.emplace(point.x, point.y);
            }
            ExpectCropped(image, moved);
            image->Unslant();
            ExpectCropped(image, BlackPixels(*glyph));
        }
    }
    // A slope too steep to shear by still counts in the slant angle.
    EXPECT_THROW(glyph->Slant(-90), Cvx::CException);
    EXPECT_EQ(glyph->SlantAngle(), -90);
}

}  // namespace
}  // namespace Draveth::Testing
