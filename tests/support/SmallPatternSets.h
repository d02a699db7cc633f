#pragma once

#include <map>
#include <string>

#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/patterns/PatternsManager.h"
#include "classify/raster/RasterPatterns.h"
#include "classify/structural/patterns/StructPatternsSelection.h"
#include "shape/MetricImage.h"

// Crude pattern sets made on the spot from a few rendered characters.

namespace Draveth::Testing {

/// Rendered text as one piece, `raisedBy` rows above its place on the line.
CMetricImage RenderPiece(std::string_view text, double pixelSize = 42, int raisedBy = 0);

COmnifontFeatures FeaturesOf(const CMetricImage& piece);

struct CSmallPatternFiles {
    COmnifontFile omnifont;
    CRasterFile raster;
    CContourFile contour;  ///< not trained here; empty unless the caller fills it
};

/// One pattern for each of `sizeCount` sizes of each of the ASCII characters, and limits for their positions.
/// `marks` gives the text of each accent, which is learnt standing on its own bottom row.
CSmallPatternFiles TrainSmallPatterns(std::string_view characters, int sizeCount = 3,
                                      const std::map<Grapheme, std::string>& marks = {});

class COwningProxy : public CPatternsProxy {
public:
    explicit COwningProxy(std::unique_ptr<CPatterns> patterns) : patterns(std::move(patterns)) {}
    CPatterns& GetPatterns() const override { return *patterns; }

private:
    std::unique_ptr<CPatterns> patterns;
};

/// Structural patterns without a single rule, of which every decision asked is "don't know". Every parameter set
/// that reads words has structural patterns; these stand in where a test needs none.
CStructPatternsSelection& NoStructuralRules();

/// An omnifont set without a single pattern, for a session that loads none: every session has an omnifont set.
const COmnifontPatterns& NoOmnifontPatterns();

/// A raster set without a single pattern: every session has a raster set too, and the structural rules compare
/// their images on its grid.
const CRasterPatterns& NoRasterPatterns();

/// Serves "Normal" sets of the given contents, and empty ones for the parts of characters.
class CSmallPatternsManager : public CPatternsManager {
public:
    explicit CSmallPatternsManager(CSmallPatternFiles files) : files(std::move(files)) {}

    Cvx::CPtr<CPatternsProxy> GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                          const CPatternList* selection) override;

    COmnifontPatterns& Omnifont() {
        return GetPatterns(PatternKinds::Omnifont, u"Normal", nullptr)->As<COmnifontPatterns>();
    }
    CRasterPatterns& Raster() { return GetPatterns(PatternKinds::Raster, u"Normal", nullptr)->As<CRasterPatterns>(); }
    CContourPatterns& Contour() {
        return GetPatterns(PatternKinds::Contour, u"Normal", nullptr)->As<CContourPatterns>();
    }

private:
    CSmallPatternFiles files;
    std::map<std::u16string, Cvx::CPtr<CPatternsProxy>> proxies;
};

}  // namespace Draveth::Testing
