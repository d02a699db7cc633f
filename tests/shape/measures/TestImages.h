#pragma once

#include <functional>
#include <set>
#include <vector>

#include "shape/RecognizerImage.h"
#include "support/RenderedLine.h"
#include "support/TextArt.h"

namespace Draveth::Testing {

using CImage = Cvx::CPtr<CRecognizerImage>;
/// Black pixels as (x, y): the plain form against which the clever ones are checked.
using CPixelSet = std::set<std::pair<int, int>>;

/// The top-left pixel of `pixels` goes to (left, top); the image is then cropped to its ink.
inline CImage Place(const CRLEImage& pixels, int left = 0, int top = 0) {
    const Cvx::CRect frame(left, top, left + pixels.Width(), top + pixels.Height());
    return Cvx::MakeObject<CRecognizerImage>(CMetricImage(pixels, frame, pixels.Height(), 20, 1,
                                                          CMetricImage::AnyTopCut, CMetricImage::AnyBottomCut, false));
}

/// A drawing on a square of 100 pixels.
inline CImage Drawn(const std::function<bool(int x, int y)>& isBlack) {
    return Place(ImageFromPixels(100, 100, isBlack));
}

/// Letters with holes, marks, hairlines and serifs.
inline std::vector<CRLEImage> Glyphs() {
    std::vector<CRLEImage> glyphs;
    for (const char* font : {SerifFont, SerifItalicFont, HeavySansFont}) {
        for (const char* letter : {"a", "g", "B", "S", "w", "i", "%", "&"})
            glyphs.push_back(RenderLine(letter, {.font = font, .size = 36, .margin = 4}).image);
    }
    return glyphs;
}

inline CPixelSet BlackPixels(const CRecognizerImage& image) {
    CPixelSet pixels;
    if (!image.IsEmpty()) {
        image.Descriptor().image.ForEachRun([&](int y, CRun run) {
            for (int x = run.start; x < run.end; ++x)
                pixels.emplace(image.Rect().left + x, image.Rect().top + y);
        });
    }
    return pixels;
}

inline CImageRect BoxOf(const CPixelSet& pixels) {
    CImageRect box;
    for (const auto& [x, y] : pixels)
        box.Unite(CImageRect::Make(x, y, x, y));
    return box;
}

inline CPixelSet Where(const CPixelSet& pixels, const std::function<bool(CImagePoint)>& keep) {
    CPixelSet kept = pixels;
    std::erase_if(kept, [&](const auto& pixel) { return !keep(CImagePoint::Make(pixel.first, pixel.second)); });
    return kept;
}

}  // namespace Draveth::Testing
