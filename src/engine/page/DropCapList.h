#pragma once

#include <optional>
#include <vector>

#include "classify/patterns/RecVariantList.h"
#include "engine/page/PageBlock.h"
#include "image/rle/RleImage.h"

namespace Draveth {

class CGridMap;
class CMetricImage;
struct CLineDescription;

/// The large initial letters of a page. They are read before their blocks are cut into lines, and wait here until
/// their lines are read.
class CDropCapList {
public:
    /// Keeps those of the client's candidates that read as one character. Gives the part of the block that is to be
    /// left out for them. `letters` translates graphemes in the block's direction of writing.
    Cvx::CPtr<IRegion> FindDropCaps(const CPageBlock& block, const CGridMap& letters);

    /// The drop capital that begins a line, if there is one, in the scale and the coordinates of that line.
    bool Query(const CLineDescription& line, CMetricImage& image, CRecResult& result) const;

private:
    struct CDropCapRecord {
        /// Counted from 0.
        int pageLine = 0;
        /// Cropped to the ink, which lies at `rect` on the page.
        CRLEImage image;
        Cvx::CRect rect;
        CRecResult result;
    };

    std::vector<CDropCapRecord> records;

    static std::optional<CDropCapRecord> ReadCandidate(const IRecognizerBlock& block, const IRegion& region);
};

}  // namespace Draveth
