/*
 * Converts between drawings in text and run-length images. The functions that make an image all
 * end in ImageFromPixels, which asks a predicate about each pixel and feeds the builder row by
 * row; ArtFromImage goes the other way, run by run.
 */
#include "support/TextArt.h"

#include "image/rle/RleBuilder.h"

#include <algorithm>

namespace Draveth::Testing {

CRLEImage ImageFromPixels(int width, int height, const std::function<bool(int x, int y)>& isBlack) {
    CRLEBuilder builder(width);
    for (int y = 0; y < height; ++y) {
        // Each black pixel is a run of its own with an exclusive end: pixels 3 and 4 are added as
        // 3 to 4 and 4 to 5.
        for (int x = 0; x < width; ++x)
            if (isBlack(x, y))
                builder.AddRun(x, x + 1);
        // A row without black is ended too; otherwise the rows after it would move up.
        builder.EndRow();
    }
    return builder.Build();
}

CRLEImage EnlargedImageFromArt(const CTextArt& rows, int factor) {
    size_t width = 0;
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    return ImageFromPixels(static_cast<int>(width) * factor, static_cast<int>(rows.size()) * factor, [&](int x, int y) {
        // Integer division maps a square of pixels to one character: with a factor of 3, pixels 3
        // to 5 all read column 1.
        const std::string& row = rows[static_cast<size_t>(y / factor)];
        const auto column = static_cast<size_t>(x / factor);
        // Past the end of a shorter row the image is white.
        return column < row.size() && row[column] == '#';
    });
}

CRLEImage ImageFromArt(const CTextArt& rows) {
    return EnlargedImageFromArt(rows, 1);
}

CRLEImage ImageFromRects(int width, int height, const std::vector<Cvx::CRect>& rects) {
    CTextArt rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (const Cvx::CRect& rect : rects) {
        // Clipping keeps the fill inside the strings: in a width of 5, a rectangle from -2 to 3
        // fills columns 0 to 2.
        const Cvx::CRect inside = rect.Intersection({0, 0, width, height});
        for (int y = inside.top; y < inside.bottom; ++y)
            std::fill_n(rows[y].begin() + inside.left, inside.Width(), '#');
    }
    return ImageFromArt(rows);
}

CTextArt ArtFromImage(const CRLEImage& image) {
    if (image.IsNull())
        return {};
    // Runs cover only the black pixels, so the rows start out white.
    CTextArt rows(static_cast<size_t>(image.Height()), std::string(static_cast<size_t>(image.Width()), '.'));
    image.ForEachRun(
        [&](int y, CRun run) { std::fill_n(rows[static_cast<size_t>(y)].begin() + run.start, run.Length(), '#'); });
    return rows;
}

}  // namespace Draveth::Testing
