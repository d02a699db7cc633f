/*
 * Turns a band of block rows into the cleaned image of one line. Texture is removed from the whole
 * band before the line is cut out of it. Separators and intrusions are erased before connected
 * areas are formed, since an area is kept or dropped whole and a rule joined to a letter would
 * share its fate.
 */
#include "engine/extraction/LineImageFilter.h"

#include "engine/extraction/AreaClassifier.h"
#include "engine/extraction/GreyCleanup.h"
#include "engine/extraction/Intrusions.h"
#include "engine/extraction/Separators.h"

#include <algorithm>

namespace Draveth {

CFilteredLine CLineImageFilter::Filter(const CRLEImage& band, int bandTop, int lineIndex, const CRLEImage& dark) const {
    const CLineRecord& record = lines[lineIndex];
    const CLineGeometry geometry(lines, lineIndex, type);

    CRLEImage image = band;
    // The letters' rows count from the top of the band, which lies above the line when a later line reaches higher.
    if (isGray && band.HasInk())
        image = RemoveTexture(band, dark, {0, record.upperLine - bandTop, band.Width(), record.baseLine - bandTop},
                              resolution);
    // With `bandTop` 90, a line whose bounds are 100 and 150 is cut at 10 and 60.
    image = image.CutRect({0, record.upperBound - bandTop, width, record.lowerBound - bandTop});
    const std::vector<CLineCut> unlocatedCuts = RemoveSeparators(image, geometry);
    const uint8_t filterByte1 = RemoveIntrusions(image, geometry);

    const CConnectedAreas areas(image);
    const CAreaClassifier classifier(areas.Areas(), geometry, unlocatedCuts, resolution);
    const std::vector<bool> kept = classifier.FindAreasOfLine();
    image = areas.Select(kept);
    if (isGray && geometry.Height() > 20 && image.HasInk()) {
        // Smoothing may give no image, or one without ink; the selected areas then stand as they
        // are.
        if (const CRLEImage smoothed = SmoothEdges(areas, kept, geometry.Height()); smoothed && smoothed.HasInk())
            image = smoothed;
    }
    return {image, geometry.topRow, geometry.bottomRow, filterByte1, classifier.HasSolidObject()};
}

}  // namespace Draveth
