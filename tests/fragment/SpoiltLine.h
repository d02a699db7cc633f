/*
 * Renders one sentence at a random size and tracking, then stamps up to 399 small ink or blank
 * rectangles on it; each draw comes from the caller's generator, whose state therefore fixes the
 * result.
 */
#pragma once

#include <random>

#include "support/RenderedLine.h"
#include "support/TextArt.h"

namespace Draveth::Testing {

/// Print that is crowded, blotted and scratched.
inline CRenderedLine SpoiltLine(std::mt19937& random, const char* font) {
    const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
    CRenderedLine line = RenderLine("Qualify, my jumpy fox: \"waffles\" (1947) vex it.",
                                    {.font = font, .size = 30.0 + upTo(30), .tracking = -upTo(4)});
    CTextArt art = ArtFromImage(line.image);
    for (int blots = upTo(400); blots > 0; --blots) {
        // The margin of 6 keeps a blot, at most 5 by 5, inside the image, which must exceed 6
        // pixels each way.
        const int left = upTo(line.image.Width() - 6), top = upTo(line.image.Height() - 6), width = 1 + upTo(5);
        const char colour = upTo(2) ? '#' : '.';
        for (int y = top, bottom = top + 1 + upTo(5); y < bottom; ++y)
            art[y].replace(left, width, width, colour);
    }
    line.image = ImageFromArt(art);
    return line;
}

}  // namespace Draveth::Testing
