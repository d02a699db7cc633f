/*
 * Turns a rendered line into a grey scan with uneven paper, specks and noise, and measures how far
 * a black-and-white image strays from the true one.
 */
#include "support/GreyScan.h"

#include "image/texture/ImageOperations.h"

#include <algorithm>
#include <random>

namespace Draveth::Testing {

CGrayImage ScanLine(const CRenderedLine& line, const CScanStyle& style) {
    // The fixed seed gives the same scan for the same line and style on every run.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    CGrayImage scan = line.gray;
    for (int y = 0; y < scan.Height(); ++y) {
        uint8_t* const row = scan.MutableRow(y);
        for (int x = 0; x < scan.Width(); ++x) {
            const int paper = style.leftPaper + (style.rightPaper - style.leftPaper) * x / scan.Width();
            const int cover = below(100) < style.speckPercent ? 255 : row[x];
            const int noise = below(style.noise + 1) + below(style.noise + 1) - style.noise;
            row[x] = static_cast<uint8_t>(std::clamp(paper + style.contrast * cover / 255 + noise, 0, 255));
        }
    }
    return scan;
}

CLineRecord RecordOfLine(const CRenderedLine& line) {
    return {line.baseLine, line.baseLine - line.xHeight, line.gray.Height(), 0};
}

double WrongPixelShare(const CRLEImage& image, const CRLEImage& truth) {
    // Twice the union less both areas leaves the pixels that just one image has: areas 10 and 8
    // with a union of 12 give 24 - 18 = 6.
    const int wrong = 2 * UniteImages(image, truth).GetInkArea() - image.GetInkArea() - truth.GetInkArea();
    return static_cast<double>(wrong) / truth.GetInkArea();
}

}  // namespace Draveth::Testing
