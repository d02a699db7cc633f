#include "engine/page/DropCapRecognizer.h"

#include <algorithm>

#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterCompareCode.h"
#include "classify/raster/RasterPatterns.h"
#include "engine/session/RecognizerPatternsManager.h"
#include "fragment/pieces/RasterImageRecognizer.h"
#include "grapheme/StandardGraphemeSets.h"
#include "platform/corvix/Rational.h"
#include "shape/MetricImage.h"
#include "shape/features/OmnifontFeatures.h"

namespace Draveth {
namespace {

constexpr int MinListWeight = 10;
/// A raster reading stays only if one of the two classifiers gives it this much.
constexpr int MinConfirmedWeight = 30;
/// In pixels over the letter's height.
constexpr int MaxUncorrectedSkew = 3;
constexpr int MaxRasterAspect = 3;

CMetricImage MakeUpright(const CRLEImage& image, const Cvx::CRect& rect, CImageSkew skew) {
    const int height = image.Height();
    const CMetricImage metric(image, rect, height, height, 1);
    const Cvx::rational slope(skew.numerator, skew.denominator);
    if (metric.IsEmpty() || (slope * height).Abs() <= MaxUncorrectedSkew)
        return metric;
    return metric.MakeSheared(-slope.Numerator(), slope.Denominator());
}

/// One character in the forms that the classifiers take.
class CDropCapClassifier {
public:
    explicit CDropCapClassifier(const CMetricImage& metric) : metric(metric), graph(metric, false) {
        ExtractOmnifontFeatures(features, graph);
    }

    CRecVariantList Classify(CLineTypeFlags type) const {
        const COmnifontPatterns& omnifont = StandardPatterns().GetOmnifontPatterns(type);
        CRecVariantList list;
        omnifont.Classify(features, graph, list, PositionMark::None, true);
        if (metric.Width() < MaxRasterAspect * metric.Rows() && metric.Rows() < MaxRasterAspect * metric.Width())
            AddRasterReadings(StandardPatterns().GetRasterPatterns(type), omnifont, list);
        return list;
    }

    void Reorder(CLineTypeFlags type, CRecVariantList& list) const {
        const CRLEImage comparisonImage = StandardPatterns().GetRasterPatterns(type).MakeComparisonImage(metric);
        StandardPatterns().GetOmnifontPatterns(type).ApplyDiffPatterns({features, metric, graph, comparisonImage},
                                                                       list);
    }

private:
    const CMetricImage& metric;
    const CGraphImage graph;
    COmnifontFeatures features;

    void AddRasterReadings(const CRasterPatterns& raster, const COmnifontPatterns& omnifont,
                           CRecVariantList& list) const {
        const CRLEImage comparisonImage = raster.MakeComparisonImage(metric);
        CRecVariantList readings;
        raster.Classify(metric, comparisonImage, readings, PositionMark::None, UseRasterGeometry);
        // Stretched to the raster's grid, anything solid looks like a stick. The sticks are those of the omnifont
        // classifier's vertical-stroke list, without the accented forms that the shared narrow set takes at start-up.
        readings.RemoveAllOf(BareNarrowGraphemes);
        readings.Normalize(MinListWeight);

        const CRasterCompareCode code(comparisonImage, raster.Geometry(), false);
        for (CRecVariantEntry& reading : readings) {
            omnifont.EstimateVariant(reading, features, graph);
            raster.EstimateVariant(reading, metric, code);
            if (std::max(reading.omnifont.weight, reading.raster.weight) >= MinConfirmedWeight)
                list.push_back(reading);
        }
    }
};

}  // namespace

CRecResult RecognizeDropCap(const CRLEImage& image, const Cvx::CRect& rect, CImageSkew skew) {
    CRecResult result;
    const CMetricImage metric = MakeUpright(image, rect, skew);
    if (metric.IsEmpty())
        return result;

    const CDropCapClassifier classifier(metric);
    CRecVariantList list = classifier.Classify({});
    const int firstWeight = list.Count() > 0 ? list[0].weight : 0;
    for (const CRecVariantEntry& reading : classifier.Classify(LineType::Bold))
        list.push_back(reading);
    // The bold patterns order the readings when anything in the list, of either pass, outweighs the best reading of
    // the plain face: its raster readings come after it and may weigh more.
    int bestWeight = 0;
    for (const CRecVariantEntry& reading : list)
        bestWeight = std::max<int>(bestWeight, reading.weight);

    list.Normalize(MinListWeight);
    classifier.Reorder(firstWeight < bestWeight ? LineType::Bold : CLineTypeFlags(), list);
    result.AssignFrom(list);
    return result;
}

}  // namespace Draveth
