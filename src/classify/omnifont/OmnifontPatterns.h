#pragma once

#include <span>
#include <string>

#include "classify/omnifont/OmnifontFile.h"
#include "classify/patterns/CommonPatterns.h"
#include "classify/patterns/Patterns.h"
#include "classify/patterns/RecVariantList.h"

namespace Draveth {

class CRLEImage;
class CRasterCompareCode;
class CRasterPatterns;

/// Omnifont distances are cut to this, and patterns this far away are no candidates.
inline constexpr int MaxOmnifontDistance = 300;

/// The views of one piece that pair scoring needs.
struct CPairScoreInput {
    const COmnifontFeatures& features;
    const CMetricImage& metricImage;
    const CGraphImage& graphImage;
    const CRLEImage& comparisonImage;
};

/// The font-independent classifier: compares a piece's features with prototypes of each grapheme, and settles
/// close pairs with differential patterns. Any number of threads may classify with one set.
class COmnifontPatterns : public CPatterns {
public:
    /// A set without links; pair scoring needs LinkSubsets first.
    explicit COmnifontPatterns(std::u16string_view fontType, COmnifontFile contents = {});

    /// Reads the file and links the companion sets.
    void Load(const std::string& fileName, const CPatternList* selection) override;
    std::unique_ptr<CPatterns> CreateSubset(const CPatternList* selection) const override;
    void GetGraphemes(CGridSet& graphemes) const override;
    /// Asks the pattern manager for the set of character parts and for the raster set of this font type.
    void LinkSubsets(const CPatternList* selection);

    const std::u16string& FontType() const { return fontType; }
    const CCommonPatterns& Core() const { return core; }
    const COmnifontDifPatterns& DiffPatterns() const { return diffPatterns; }
    /// The linked raster set, which has to exist.
    const CRasterPatterns& RasterPatterns() const;
    /// The linked set of character parts, or null.
    const COmnifontPatterns* PartPatterns() const;

    bool HasPatterns(Grapheme grapheme) const { return core.HasPatterns(grapheme); }
    int16_t WeightOf(int distance) const { return core.Weights().WeightOf(distance); }
    CGraphemeGeometry GetGraphemeGeometry(Grapheme grapheme) const;
    void SetGraphemeGeometry(const CGraphemeGeometry& geometry, Grapheme grapheme);
    /// Whether a reading at these distances is reliable. A grapheme without limits never is.
    bool PassesDistanceLimits(Grapheme grapheme, int omnifontDistance, int rasterDistance) const;

    /// Appends the readings of the nearest patterns, with the given position mark. The list is not sorted.
    void Classify(const COmnifontFeatures& query, const CGraphImage& image, CRecVariantList& list, PositionMark mark,
                  bool applyGeometry) const;
    /// The variant number of the nearest pattern of a grapheme that has some.
    int FindNearestPattern(const COmnifontFeatures& query, const CGraphImage& image, Grapheme grapheme, int& distance,
                           bool applyGeometry) const;
    /// Fills the omnifont block of a variant that has none, if its grapheme has patterns. Its weight stays.
    void EstimateVariant(CRecVariant& variant, const COmnifontFeatures& query, const CGraphImage& image) const;
    /// Inserts readings of the simplest punctuation marks, judged by size and position alone.
    void EstimatePunctuation(const COmnifontFeatures& query, const CGraphImage& image, CRecVariantList& list) const;

    /// Adds to each distance what the piece's size and position cost the grapheme.
    void ApplyGeometryPenalty(const CGraphImage& image, std::span<CPatternCandidate> candidates) const;
    /// The same for one distance, which is cut to 32767.
    void ApplyGeometryPenaltyOne(const CGraphImage& image, Grapheme grapheme, int& distance) const;

    /// The score of two estimated readings, positive in favour of `a`, or NoScore.
    int ScorePair(const CRecVariant& a, const CRecVariant& b, const CPairScoreInput& input) const;
    /// ScorePair after filling the omnifont and raster blocks that the variants lack.
    int PairScore(CRecVariant& a, CRecVariant& b, const CPairScoreInput& input) const;
    /// PairScore on a scale of 0..30, where 15 is a draw.
    uint8_t DiffScore(CRecVariant& a, CRecVariant& b, const CPairScoreInput& input, uint8_t defaultValue) const;
    /// Reorders a list by pair scores and spreads its weights to match.
    void ApplyDiffPatterns(const CPairScoreInput& input, CRecVariantList& list) const;

private:
    void Assign(COmnifontFile contents);
    /// Refuses a file of the set of character parts whose scored records ask for such a set.
    void CheckGraphemePairs() const;
    CCandidateList FindCandidates(const COmnifontFeatures& query) const;
    void ClassifyNormal(const COmnifontFeatures& query, const CGraphImage& image, CRecVariantList& list,
                        bool applyGeometry) const;
    void ClassifyShifted(const COmnifontFeatures& query, const CGraphImage& image, CRecVariantList& list,
                         PositionMark mark, bool applyGeometry) const;
    void ApplyShiftedGeometryPenalty(const CGraphImage& image, CRecVariantList& list, int firstNew) const;
    void EstimateBoth(CRecVariant& variant, const CPairScoreInput& input, const CRasterCompareCode& code) const;
    int ScoreOrderedPair(const CRecVariant& first, const CRecVariant& second, const CPairScoreInput& input) const;
    void BubbleByPairs(const CPairScoreInput& input, CRecVariantList& list) const;
    static void SpreadWeights(int topWeight, CRecVariantList& list);

    std::u16string fontType;
    std::string sourceFile;  ///< the file the records were read from, which the errors of a subset name
    CCommonPatterns core;
    COmnifontDifPatterns diffPatterns;
    CPairModel pairModel;
    std::vector<CGraphemeGeometry> graphemeGeometry;  ///< empty for no table; a grapheme beyond its end is free
    CWeightTable punctuationWeights;
    std::vector<CDistanceLimits> distanceLimits;
    Cvx::CPtr<CPatternsProxy> partLink;
    Cvx::CPtr<CPatternsProxy> rasterLink;
};

/// The marks that EstimatePunctuation proposes.
inline constexpr CGridSet PunctuationPairGraphemes = ". , ' \" - _"_graphemes;

}  // namespace Draveth
