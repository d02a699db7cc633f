#pragma once

#include <draveth/BlockImage.h>

#include <vector>

#include "image/raster/GrayImage.h"
#include "image/rle/RleImage.h"

namespace Draveth {

/// Collects the strips in which a client delivers a region and hands them to its subclass in bands of rows.
///
/// A handler may ask for the next band, and the rows above that are then forgotten, so a tall block is never held
/// whole.
class CImageReader : public IRecognizerImageCallback {
public:
    /// Asks for rows [top, bottom) of the region: before Read, or from a handler. Tops must not decrease.
    void SetRowRange(int top, int bottom);
    /// Reads the region once. `readContext` is the block's own value, which is only passed on.
    void Read(const IRecognizerBlockImage& image, const IRegion& region, int readContext, bool wantGray);

    bool IsCancelled() const final { return false; }
    void OnStrip(const void* data, size_t byteCount) final;

protected:
    ~CImageReader() = default;

    /// The band is a view of the reader's buffer and is valid only during the call.
    virtual void OnGrayImage(const CGrayImage& band) = 0;
    virtual void OnBinaryImage(const CRLEImage& band) = 0;

private:
    static constexpr int NoBand = -1;

    bool isGray = false;
    int rowWidth = 0;
    int resolution = 0;
    int rangeTop = NoBand;
    int rangeBottom = 0;

    int firstBufferedRow = 0;
    std::vector<CRun> runWords;
    /// Where each buffered row begins in `runWords`, and last the row that is being received.
    std::vector<size_t> rowStarts{0};
    std::vector<uint8_t> grayBytes;

    bool IsBandRequested() const { return rangeTop != NoBand; }
    int BufferedRowCount() const;
    void AppendRuns(std::span<const uint8_t> strip);
    void EmitBand();
    void DropRowsAboveBand();
};

}  // namespace Draveth
