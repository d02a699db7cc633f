/*
 * Checks how a glyph image is brought to a working size, how thin strokes are thickened and spurs
 * trimmed, and how rectangles are mapped back to the source. The shapes are simple enough for the
 * resulting size, margins and base line to be known exactly. Ink that the processing might wipe
 * out must survive.
 */
#include "image/rle/GraphImage.h"

#include <gtest/gtest.h>

#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

TEST(GraphImage, ScalesByAPowerOfTwoAndMapsBack) {
    // The working side is the side divided by two to the exponent: 200 with exponent 2 gives 50,
    // and 40 with exponent -1 gives 80.
    const struct {
        int side, letterHeight, exponent, workingSide;
        Cvx::CRect source;
    } cases[] = {{40, 14, -1, 80, {}}, {60, 40, 0, 60, {2, 3, 10, 11}}, {200, 100, 2, 50, {8, 12, 43, 47}}};
    for (const auto& c : cases) {
        const CGraphImage graph({ImageFromRects(c.side, c.side, {{0, 0, c.side, c.side}}), c.side, c.letterHeight, 4},
                                false);
        EXPECT_EQ(graph.ScaleExponent(), c.exponent);
        EXPECT_EQ(graph.Image().GetInkArea(), c.workingSide * c.workingSide);
        EXPECT_EQ(graph.BaseLine(), c.workingSide);
        EXPECT_EQ(graph.MapRectToSource({2, 3, 10, 11}), c.source);
    }
}

TEST(GraphImage, ThickensThinStrokesAndTrimsSpurs) {
    const CRLEImage ring = ImageFromRects(32, 32, {{0, 0, 32, 1}, {0, 31, 32, 32}, {0, 0, 1, 32}, {31, 0, 32, 32}});
    // The strokes grow by two pixels on both sides, from 1 to 5, and the image from 32 to 36.
    const CGraphImage thick({ring, 32, 32, 1}, false);
    EXPECT_EQ(ArtFromImage(thick.Image()),
              ArtFromImage(ImageFromRects(36, 36, {{0, 0, 36, 5}, {0, 31, 36, 36}, {0, 0, 5, 36}, {31, 0, 36, 36}})));
    EXPECT_EQ(thick.MapRectToSource({0, 0, 36, 36}), Cvx::CRect(0, 0, 32, 32));

    // The spur is one column wide and two rows high. Without it the height falls from 22 to 20,
    // and the base line moves up by the same two rows.
    const CGraphImage trimmed({ImageFromRects(20, 22, {{5, 0, 6, 2}, {0, 2, 20, 22}}), 22, 20, 2}, false);
    EXPECT_EQ(std::tuple(trimmed.Image().Height(), trimmed.Margins().top, trimmed.BaseLine()), std::tuple(20, 2, 20));
    EXPECT_TRUE(trimmed.TransposedImage().IsEqual(trimmed.Image().Transpose()));
}

TEST(GraphImage, KeepsInkThatScalingOrTrimmingWouldLose) {
    // No two pixels of the hairline share a row or column, and those of the dotted line do not
    // even touch by a corner.
    const CRLEImage hairline = ImageFromPixels(100, 99, [](int x, int y) { return x == y + 1; });
    const CRLEImage dotted = ImageFromPixels(100, 100, [](int x, int y) { return x == y && x % 2 == 0; });
    for (const CRLEImage& image : {hairline, dotted})
        EXPECT_TRUE(CGraphImage({image, 100, 100, 1}, true).Image().HasInk());

    const CRLEImage specks = ImageFromArt({"#.#.#.#.#"});
    const CGraphImage fallback({specks, 5, 12, 2}, false);
    // The specks come back unchanged, with exponent 0 and the base line and letter height as
    // given.
    EXPECT_TRUE(fallback.Image().IsEqual(specks));
    EXPECT_EQ(std::tuple(fallback.ScaleExponent(), fallback.BaseLine(), fallback.LetterHeight()), std::tuple(0, 5, 12));
}

}  // namespace
}  // namespace Draveth::Testing
