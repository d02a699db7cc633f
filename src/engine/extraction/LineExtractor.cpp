#include "engine/extraction/LineExtractor.h"

#include <draveth/BlockImage.h>

#include "platform/corvix/Settings.h"

#include <algorithm>

namespace Draveth {
namespace {

constinit Cvx::CSetup<bool> DontReadGrayImage{"Draveth\\Gray", "DontReadGrayImage", false};

CFilteredLine EmptyLine(const CLineRecord& record) {
    const int height = record.lowerBound - record.upperBound;
    return {.image = CRLEImage(1, height), .bottomRow = height};
}

}  // namespace

void CLineExtractor::Extract(const IRecognizerBlockImage& image, const IRegion& region, int readContext,
                             bool wantGray) {
    CVX_ASSERT(!lines.empty());
    const bool readsGray = wantGray && image.GetFlags().Has(BlockImageFlag::GrayAvailable) && !DontReadGrayImage.Get();
    const Cvx::CRect box = region.GetBoundingRect();
    regionOrigin = {box.left, box.top};
    filter.emplace(lines, type, box.Width(), image.GetResolution(), readsGray);
    currentLine = 0;
    RequestBand();
    Read(image, region, readContext, readsGray);
}

void CLineExtractor::OnGrayImage(const CGrayImage& band) {
    const auto binarizations = Cvx::MakeObject<CImageWithThresholds>(band, lines[currentLine], bandTop);
    ProcessLine(binarizations->normalImage, binarizations);
}

void CLineExtractor::OnBinaryImage(const CRLEImage& band) {
    ProcessLine(band, nullptr);
}

void CLineExtractor::ProcessLine(const CRLEImage& band, const Cvx::CPtr<CImageWithThresholds>& binarizations) {
    const CLineRecord& record = lines[currentLine];
    const Cvx::CPoint origin{regionOrigin.x, regionOrigin.y + record.upperBound};
    // A crossed line goes on empty whatever its band holds: it is no line left unread.
    if (record.crossed) {
        HandOn({EmptyLine(record), record, origin, nullptr, false});
    } else if (band.GetRunWordCount() > MaxBandRunWords) {
        // The runs are counted here, on the band as the engine made it bilevel: only the engine knows whether a grey
        // line was left unread for its ink. An overfull band goes on empty, as a crossed one does, but flagged, for
        // the page to mark the line not read. A bare empty line lost text and called it success: a heading across a
        // column 6.5 inches wide at 300 dpi, printed on a tint of half black screened at 106 lines an inch, which a
        // bilevel scan resolves into a chessboard of 2-pixel squares, takes 30995 run words in its 65 rows (863 on
        // white paper); it came out as no text, and the program said the page was read whole.
        HandOn({EmptyLine(record), record, origin, nullptr, true});
    } else {
        const CRLEImage dark = binarizations ? binarizations->darkImage : CRLEImage();
        HandOn({filter->Filter(band, bandTop, currentLine, dark), record, origin, binarizations});
    }
    if (++currentLine < std::ssize(lines))
        RequestBand();
}

void CLineExtractor::HandOn(const CExtractedLine& line) const {
    CVX_ASSERT(sink != nullptr);
    sink->OnLineExtracted(line);
}

/// The reader forgets the rows above a band, so the band begins at the highest row that any line to come needs.
void CLineExtractor::RequestBand() {
    bandTop = std::ranges::min_element(lines.subspan(currentLine), {}, &CLineRecord::upperBound)->upperBound;
    SetRowRange(bandTop, lines[currentLine].lowerBound);
}

}  // namespace Draveth
