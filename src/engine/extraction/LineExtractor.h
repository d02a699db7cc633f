#pragma once

#include "engine/extraction/LineImageFilter.h"
#include "engine/extraction/LineSink.h"
#include "image/reader/ImageReader.h"

#include <optional>

namespace Draveth {

/// Reads a block's image once and cuts it into one image a line, handing each on while rows are still arriving.
class CLineExtractor final : private CImageReader {
public:
    /// There is at least one record. Their rows and columns count from the corner of the block's region. `sink` is
    /// the page recogniser of the running request, and must be given before a line is handed on.
    CLineExtractor(std::span<const CLineRecord> lines, CLineTypeFlags type, ILineSink* sink)
        : lines(lines), type(type), sink(sink) {}

    void Extract(const IRecognizerBlockImage& image, const IRegion& region, int readContext, bool wantGray);

private:
    const std::span<const CLineRecord> lines;
    const CLineTypeFlags type;
    ILineSink* const sink;
    std::optional<CLineImageFilter> filter;
    Cvx::CPoint regionOrigin;
    int currentLine = 0;
    int bandTop = 0;

    void OnGrayImage(const CGrayImage& band) override;
    void OnBinaryImage(const CRLEImage& band) override;
    void ProcessLine(const CRLEImage& band, const Cvx::CPtr<CImageWithThresholds>& binarizations);
    void HandOn(const CExtractedLine& line) const;
    void RequestBand();
};

}  // namespace Draveth
