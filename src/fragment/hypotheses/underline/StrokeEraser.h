#pragma once

#include "image/rle/RleImage.h"
#include "line/ErasedSpans.h"
#include "platform/corvix/FastArray.h"

#include <vector>

namespace Draveth {

/// What was erased within one band of the image.
struct CEraseRecord {
    Cvx::CRect band;
    /// In columns of the image.
    Cvx::CFastArray<CErasedSpan, 5> spans;
};

/// What becomes of ink that reaches into a band from outside it.
enum class EraseMode { Careful, Cutting };

/// Takes horizontal strokes out of an image column by column.
class CStrokeEraser {
public:
    explicit CStrokeEraser(const CRLEImage& image);

    /// Removes the ink within the band that is no thicker than `maxThickness`.
    CEraseRecord Erase(const Cvx::CRect& band, int maxThickness, EraseMode mode);
    CRLEImage Image() const;

private:
    int height;
    /// The vertical runs of each column, top to bottom.
    std::vector<std::vector<CRun>> columns;
};

}  // namespace Draveth
