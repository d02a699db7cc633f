#include "image/rle/GraphImage.h"

#include "image/rle/RunWriter.h"

#include <algorithm>

namespace Draveth {

namespace {

constexpr int MinLetterHeight = 15;
constexpr int MaxWorkingHeight = 60;
constexpr int MaxWorkingWidth = 80;
constexpr int MaxSpurLength = 4;

CMargins Transposed(const CMargins& margins) {
    return {margins.top, margins.left, margins.bottom, margins.right};
}

/// Removes the runs no longer than `spurLength` from the first and the last `band` rows. Returns the words left.
int RemoveSpurs(CRLEImageData& body, int band, int spurLength) {
    CRunWriter writer(body);
    const CRun* run = body.Rows();
    for (int y = 0; y < body.height; ++y, ++run) {
        const bool inBand = y < band || y >= body.height - band;
        for (; !run->IsRowEnd(); ++run)
            if (!inBand || run->Length() > spurLength)
                writer.AddRun(run->start, run->end);
        writer.EndRow();
    }
    return static_cast<int>(writer.Position() - body.Rows());
}

}  // namespace

CGraphImage::CGraphImage(const CPieceDescriptor& piece, bool limitByDensity) : densityLimit(limitByDensity) {
    Reset(piece);
    const bool tall = 6 * image.Height() > letterHeight;
    ScaleToWorkingSize();
    if (!Build(tall)) {
        // The image falls back to the piece's own, so its reference row, size and trim width do too: the features read
        // the row against the image's rows, and that of a piece halved twice, whose trimming failed, would stand at a
        // quarter of its height in the full-size image.
        Reset(piece);
        transposedImage = image.Transpose();
        MeasureFrame();
    }
    CVX_ASSERT(!image.IsNull() && !transposedImage.IsNull());
}

void CGraphImage::Reset(const CPieceDescriptor& piece) {
    image = piece.image;
    baseLine = piece.baseLine;
    letterHeight = piece.height;
    trimWidth = piece.scale;
    margins = {};
    uprightWidening = transposedWidening = scaleExponent = 0;
}

void CGraphImage::ScaleToWorkingSize() {
    if (letterHeight < MinLetterHeight || image.Height() <= 2 || image.Width() <= 2) {
        // An image too large to double is measured at its own size rather than failing.
        if (2 * std::max(image.Width(), image.Height()) > MaxRleSize)
            return;
        image = image.DoubleSize();
        scaleExponent = -1;
        baseLine *= 2;
        letterHeight *= 2;
        trimWidth *= 2;
        return;
    }
    while (letterHeight / 2 >= MinLetterHeight && image.Height() >= 2 && image.Width() >= 2 &&
           (image.Height() > MaxWorkingHeight || image.Width() > MaxWorkingWidth)) {
        if (!Halve())
            break;
    }
}

/// Changes nothing, and says so, when no ink would be left: a hairline vanishes at half its size.
bool CGraphImage::Halve() {
    CRLEImage half = image.HalveSize();
    if (!half.HasInk())
        return false;
    const Cvx::CPoint cropped = half.CropToInk();
    margins.left = margins.left / 2 + cropped.x;
    margins.top = margins.top / 2 + cropped.y;
    margins.right = (image.Width() + 1) / 2 + margins.right / 2 - half.Width() - cropped.x;
    margins.bottom = (image.Height() + 1) / 2 + margins.bottom / 2 - half.Height() - cropped.y;
    baseLine = baseLine / 2 - cropped.y;
    letterHeight /= 2;
    trimWidth /= 2;
    ++scaleExponent;
    image = std::move(half);
    return true;
}

void CGraphImage::MeasureFrame() {
    frameWidth = std::max(image.Width(), image.Height() / 3);
    frameHeight = std::max(image.Height(), image.Width() / 3);
}

/// Fails when trimming leaves nothing, or takes too much to still be the same character.
bool CGraphImage::Build(bool tall) {
    MeasureFrame();
    ProcessOrientation(image, frameWidth, frameHeight, tall, uprightWidening);
    if (image.IsNull())
        return false;

    transposedImage = image.Transpose();
    margins = Transposed(margins);
    if (ProcessOrientation(transposedImage, frameHeight, frameWidth, tall, transposedWidening)) {
        if (transposedImage.IsNull())
            return false;
        image = transposedImage.Transpose();
    }
    margins = Transposed(margins);

    baseLine -= margins.top;
    MeasureFrame();
    return std::max(margins.left, margins.right) <= std::max(frameWidth / 5, 2 * trimWidth) &&
           std::max(margins.top, margins.bottom) <= std::max(frameHeight / 5, 2 * trimWidth);
}

/// Thickens and trims the runs of `rows`, whose frame is `across` wide and `along` high. Returns whether they changed.
bool CGraphImage::ProcessOrientation(CRLEImage& rows, int across, int along, bool tall, int& widening) {
    const CShortRunStats strokes = rows.GetShortRunStats(across / 2);
    bool changed = false;
    if (tall && strokes.count > along / 2) {
        int wantedWidth = std::max(2, (std::min(across, 2 * along) + 7) / 8) + 1;
        if (densityLimit)
            wantedWidth = std::min(wantedWidth, rows.Width() / (2 * (strokes.wordCount / rows.Height()) - 1));
        const int growth = wantedWidth - (strokes.totalLength + strokes.count / 2) / strokes.count;
        if (growth > 0) {
            rows.WidenRuns(growth);
            widening += growth;
            if (growth >= trimWidth)
                return true;
            changed = true;
        }
    }
    if (trimWidth != 0 && 2 * trimWidth < rows.Width())
        changed |= TrimBands(rows, std::max(rows.Height() / 10, trimWidth), strokes.wordCount);
    return changed;
}

bool CGraphImage::TrimBands(CRLEImage& rows, int band, int wordsBefore) {
    CVX_ASSERT(trimWidth >= 1);
    const int words =
        RemoveSpurs(rows.MakeUnique(), std::min(band, rows.Height() / 2), std::min(trimWidth, MaxSpurLength));
    const CInkBounds ink = rows.GetInkBounds();
    if (!ink.HasInk()) {
        rows.Release();
        return true;
    }
    if (words - ink.emptyBottom == wordsBefore)
        return false;
    margins.left += ink.left;
    margins.top += ink.emptyTop;
    margins.right += rows.Width() - ink.right;
    margins.bottom += ink.emptyBottom;
    rows.CropToInk();
    return true;
}

Cvx::CRect CGraphImage::MapRectToSource(Cvx::CRect rect) const {
    if (scaleExponent < 0)
        return {0, 0, 0, 0};

    // A side that lies on the edge of the image takes in what was cropped there.
    if (rect.left > 0)
        rect.left += margins.left;
    if (rect.right >= image.Width())
        rect.right += margins.right;
    rect.right += margins.left - uprightWidening;
    if (rect.top > 0)
        rect.top += margins.top;
    if (rect.bottom >= image.Height())
        rect.bottom += margins.bottom;
    rect.bottom += margins.top - transposedWidening;

    const int factor = 1 << scaleExponent;
    return {rect.left * factor, rect.top * factor, (rect.right + 1) * factor - 1, (rect.bottom + 1) * factor - 1};
}

}  // namespace Draveth
