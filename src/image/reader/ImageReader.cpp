#include "image/reader/ImageReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/corvix/Errors.h"

namespace Draveth {

namespace {

constexpr Cvx::CError ERR_DV_IMAGE_BAD_RUNS{"ERR_DV_IMAGE_BAD_RUNS"};
constexpr Cvx::CError ERR_DV_IMAGE_BAD_WIDTH{"ERR_DV_IMAGE_BAD_WIDTH"};
constexpr Cvx::CError ERR_DV_IMAGE_TOO_FEW_ROWS{"ERR_DV_IMAGE_TOO_FEW_ROWS"};

constexpr uint32_t PaperColour = 0xFEFEFE;

}  // namespace

void CImageReader::SetRowRange(int top, int bottom) {
    CVX_ASSERT(0 <= top && top < bottom);
    rangeTop = top;
    rangeBottom = bottom;
}

void CImageReader::Read(const IRecognizerBlockImage& image, const IRegion& region, int readContext, bool wantGray) {
    CVX_ASSERT(!wantGray || image.GetFlags().Has(BlockImageFlag::GrayAvailable));
    isGray = wantGray;
    rowWidth = region.GetBoundingRect().Width();
    // The client's region must fit a run-length image, and a grey buffer is counted in whole rows. A grey read is held
    // to it too: each grey band is made bilevel at once at its whole width (CImageWithThresholds), into runs whose
    // ends are 16-bit (CRun::start, CRun::end), so a grey region 40000 pixels wide would wrap there.
    Cvx::CheckOrThrow(rowWidth >= 1 && rowWidth <= MaxRleSize, ERR_DV_IMAGE_BAD_WIDTH);
    resolution = image.GetResolution();
    firstBufferedRow = 0;
    runWords.clear();
    rowStarts.assign(1, 0);
    grayBytes.clear();

    image.ReadRegion(region, *this, isGray, std::max(readContext, 1), PaperColour);
    // Too few rows is the client's fault, so it is told as an error and not as a broken engine.
    Cvx::CheckOrThrow(!IsBandRequested(), ERR_DV_IMAGE_TOO_FEW_ROWS);
}

void CImageReader::OnStrip(const void* data, size_t byteCount) {
    const std::span strip(static_cast<const uint8_t*>(data), byteCount);
    if (!isGray)
        AppendRuns(strip);
    else if (IsBandRequested())
        grayBytes.insert(grayBytes.end(), strip.begin(), strip.end());

    bool emitted = false;
    while (IsBandRequested() && firstBufferedRow + BufferedRowCount() >= rangeBottom) {
        EmitBand();
        emitted = true;
    }
    // Grey rows are costly to move, so they go only once for each band.
    if (IsBandRequested() && (emitted || !isGray))
        DropRowsAboveBand();
}

int CImageReader::BufferedRowCount() const {
    return static_cast<int>(isGray ? grayBytes.size() / rowWidth : rowStarts.size() - 1);
}

void CImageReader::AppendRuns(std::span<const uint8_t> strip) {
    for (; strip.size() >= sizeof(uint32_t); strip = strip.subspan(sizeof(uint32_t))) {
        uint32_t word;
        std::memcpy(&word, strip.data(), sizeof word);
        runWords.emplace_back(word & 0xFFFF, word >> 16);
        if (word == StripRowEndWord)
            rowStarts.push_back(runWords.size());
    }
}

void CImageReader::EmitBand() {
    CVX_ASSERT(firstBufferedRow <= rangeTop);
    const int height = rangeBottom - rangeTop;
    const size_t first = std::exchange(rangeTop, NoBand) - firstBufferedRow;
    if (isGray) {
        OnGrayImage(Cvx::MakeObject<CGrayImageBody>(rowWidth, height, resolution, &grayBytes[first * rowWidth]));
        return;
    }
    const auto rows = std::span(runWords).subspan(rowStarts[first], rowStarts[first + height] - rowStarts[first]);
    // The runs come from the client, and the image operations trust their order.
    Cvx::CheckOrThrow(AreValidRleRows(rows, rowWidth, height), ERR_DV_IMAGE_BAD_RUNS);
    OnBinaryImage(CRLEImage(rowWidth, height, rows));
}

void CImageReader::DropRowsAboveBand() {
    const int rowCount = std::min(rangeTop - firstBufferedRow, BufferedRowCount());
    if (rowCount <= 0)
        return;
    firstBufferedRow += rowCount;
    if (isGray) {
        grayBytes.erase(grayBytes.begin(), grayBytes.begin() + ptrdiff_t{rowCount} * rowWidth);
        return;
    }
    const size_t wordCount = rowStarts[rowCount];
    runWords.erase(runWords.begin(), runWords.begin() + static_cast<ptrdiff_t>(wordCount));
    rowStarts.erase(rowStarts.begin(), rowStarts.begin() + rowCount);
    for (size_t& start : rowStarts)
        start -= wordCount;
}

}  // namespace Draveth
