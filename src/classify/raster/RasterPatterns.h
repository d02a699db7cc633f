#pragma once

#include <span>
#include <string>

#include "classify/patterns/Patterns.h"
#include "classify/patterns/RecVariantList.h"
#include "classify/raster/RasterFile.h"
#include "classify/raster/RasterPatternArray.h"

namespace Draveth {

class CMetricImage;

/// The raster classifier: compares a character, scaled to a small fixed grid, with grids of pixel weights.
/// Any number of threads may classify with one set.
class CRasterPatterns : public CPatterns {
public:
    explicit CRasterPatterns(std::u16string_view fontType, CRasterFile contents = {});

    void Load(const std::string& fileName, const CPatternList* selection) override;
    std::unique_ptr<CPatterns> CreateSubset(const CPatternList* selection) const override;
    void GetGraphemes(CGridSet& graphemes) const override;

    const std::u16string& FontType() const { return fontType; }
    const CRasterGeometry& Geometry() const { return geometry; }
    const CWeightTable& Weights() const { return weights; }
    const CRasterDiffPatterns& DiffPatterns() const { return diffPatterns; }
    bool IsEmpty() const { return store.Records().empty(); }
    bool HasGrapheme(Grapheme grapheme) const { return store.Index().Has(grapheme); }
    /// The number of the record with this id, or -1.
    int FindPattern(CPatternId id) const;
    const CRasterPattern& Pattern(int number) const;

    /// The character scaled to this set's grid.
    CRLEImage MakeComparisonImage(const CMetricImage& metric) const;

    /// Appends a reading, in record order, for every pattern nearer than MaxRasterDistance.
    void Classify(const CMetricImage& metric, const CRLEImage& comparisonImage, CRecVariantList& list,
                  PositionMark mark, bool checkGeometry) const;
    /// The variant number of the nearest pattern of a grapheme that has some; `distance` includes the geometry
    /// penalty. The code must not stop early.
    int BestVariantOf(const CMetricImage& metric, const CRasterCompareCode& code, Grapheme grapheme, int16_t& distance,
                      RecVariantFlags flags = {}) const;
    /// Fills the raster block and the percentage of a variant that has no such block, if its grapheme has patterns.
    void EstimateVariant(CRecVariant& variant, const CMetricImage& metric, const CRasterCompareCode& code) const;

private:
    void Assign(CRasterFile contents);

    std::u16string fontType;
    std::string sourceFile;  ///< the file the records were read from, which the errors of a subset name
    std::vector<CRasterGraphemeGeometry> graphemeGeometry;
    CWeightTable weights;
    CRasterGeometry geometry;
    CRasterPatternArray store;
    CRasterDiffPatterns diffPatterns;
    CRasterDiffLayout diffLayout;  ///< where the file placed the differential records, when read without a selection
};

/// Adds to the raster distance of each entry what the piece's size and position cost its grapheme.
void ApplyRasterGeometryPenalty(std::span<const CRasterGraphemeGeometry> rows, const CMetricImage& metric,
                                std::span<CRecVariantEntry> entries);

/// The differential score of two raster readings, positive in favour of `a`, or NoScore. See MakeCompareImage.
int RasterDiffScore(const CRasterPatterns& patterns, const CRecVariant& a, const CRecVariant& b,
                    std::span<const uint8_t> pixels);

}  // namespace Draveth
