/*
 * Answers what rules ask about the font and about the classifiers' opinion of a reading. The
 * Estimate methods run a classifier at the first request and leave the result in the variant,
 * where a flag marks it for reuse. Weights, distance differences and pair scores are built on
 * these estimates, so asking for them can change the variants passed in.
 */
#include "classify/structural/rules/RuleContext.h"

#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterCompareCode.h"
#include "classify/raster/RasterPatterns.h"

namespace Draveth {

using namespace std::string_view_literals;

namespace {

// The difference is measured against the smaller distance, and is positive when the first is
// farther: 30 and 20 give 10 / 20 = 0.5. The lower bound of 1 keeps a distance of 0 from becoming
// the divisor: 0 and 5 give -5 / 1 = -5.
CFixedNumber RelativeDifference(const CClassifierMatch& first, const CClassifierMatch& second) {
    return IntDivideToFixed(first.distance - second.distance, Max(1, Min(first.distance, second.distance)));
}

}  // namespace

bool CCalligraphAnalyzerContext::IsNormalFont() const {
    return fontType == u"Normal"sv;
}

bool CCalligraphAnalyzerContext::IsBoldFont() const {
    return fontType == u"Bold"sv;
}

bool CCalligraphAnalyzerContext::IsItalicFont() const {
    return fontType == u"Italic"sv;
}

bool CCalligraphAnalyzerContext::IsPrinterFont() const {
    return fontType == u"Printer"sv;
}

bool CCalligraphAnalyzerContext::IsTypewriterFont() const {
    return fontType == u"Typewriter"sv;
}

bool CCalligraphAnalyzerContext::IsUnderlineFont() const {
    return fontType == u"Underline"sv;
}

void CCalligraphAnalyzerContext::AddContextString(std::u16string_view name, std::u16string_view value) {
    // A name added twice is kept twice; the earlier entry is not replaced.
    strings.emplace_back(name, value);
}

bool CCalligraphAnalyzerContext::EstimateRaster(CRecVariant& variant) const {
    // Unlike the other two, the raster set is required of every context.
    CVX_ASSERT(classifiers.raster != nullptr);
    const CRasterPatterns* raster = classifiers.raster;
    // A grapheme that the set lacks is not estimated, so without an earlier estimate the method
    // returns false.
    if (!variant.Has(RVF_Raster) && raster->HasGrapheme(variant.grapheme))
        raster->EstimateVariant(variant, image->Descriptor(),
                                CRasterCompareCode(image->Companion(), raster->Geometry(), false));
    return variant.Has(RVF_Raster);
}

bool CCalligraphAnalyzerContext::EstimateOmnifont(CRecVariant& variant) const {
    // Without the set the answer is false even for a variant that already carries an omnifont
    // estimate.
    if (classifiers.omnifont == nullptr)
        return false;
    if (!variant.Has(RVF_Omnifont))
        classifiers.omnifont->EstimateVariant(variant, image->OmnifontFeatures(), image->NormalisedImage());
    return variant.Has(RVF_Omnifont);
}

bool CCalligraphAnalyzerContext::EstimateContour(CRecVariant& variant) const {
    if (classifiers.contour == nullptr)
        return false;
    if (!variant.Has(RVF_Contour))
        classifiers.contour->EstimateVariant(variant, image->ContourFeatures(), image->NormalisedImage(), true);
    return variant.Has(RVF_Contour);
}

int CCalligraphAnalyzerContext::RasterWeight(CRecVariant& variant) const {
    // A result of 0 can mean no estimate or a weight of 0 or less: a weight of -5 also comes out
    // as 0.
    return EstimateRaster(variant) ? Max(variant.raster.weight, 0) : 0;
}

int CCalligraphAnalyzerContext::OmnifontWeight(CRecVariant& variant) const {
    return EstimateOmnifont(variant) ? Max(variant.omnifont.weight, 0) : 0;
}

int CCalligraphAnalyzerContext::ContourWeight(CRecVariant& variant) const {
    return EstimateContour(variant) ? Max(variant.contour.weight, 0) : 0;
}

int CCalligraphAnalyzerContext::RasterDistanceDifference(CRecVariant& first, CRecVariant& second) const {
    EstimateRaster(first);
    EstimateRaster(second);
    // The qualifier is needed: the member of the same name hides the free function, and an
    // unqualified call would recurse without end.
    return Draveth::RasterDistanceDifference(first, second);
}

CFixedNumber CCalligraphAnalyzerContext::OmnifontDistanceDifference(CRecVariant& first, CRecVariant& second) const {
    // Both estimates are made before either result is tested. Joining the calls with && would
    // leave the second variant without its estimate whenever the first has none.
    const bool hasFirst = EstimateOmnifont(first);
    const bool hasSecond = EstimateOmnifont(second);
    // A result of 0 stands for a missing estimate as well as for equal distances.
    return hasFirst && hasSecond ? RelativeDifference(first.omnifont, second.omnifont) : 0_fx;
}

CFixedNumber CCalligraphAnalyzerContext::ContourDistanceDifference(CRecVariant& first, CRecVariant& second) const {
    const bool hasFirst = EstimateContour(first);
    const bool hasSecond = EstimateContour(second);
    return hasFirst && hasSecond ? RelativeDifference(first.contour, second.contour) : 0_fx;
}

int CCalligraphAnalyzerContext::OmnifontPairScore(CRecVariant& first, CRecVariant& second) const {
    if (classifiers.omnifont == nullptr)
        return 0;
    // The score compares the graphemes alone, but the variants keep what the classifier found of each.
    EstimateOmnifont(first);
    EstimateOmnifont(second);
    CRecVariant bareFirst;
    CRecVariant bareSecond;
    bareFirst.grapheme = first.grapheme;
    bareSecond.grapheme = second.grapheme;
    const CPairScoreInput input{image->OmnifontFeatures(), image->Descriptor(), image->NormalisedImage(),
                                image->Companion()};
    return classifiers.omnifont->DiffScore(bareFirst, bareSecond, input, 0);
}

int CCalligraphAnalyzerContext::RasterPairDistance(CRecVariant& first, CRecVariant& second) const {
    CVX_ASSERT(classifiers.raster != nullptr);
    // An empty set is answered before the weights are asked for, so the variants stay as they
    // were.
    if (classifiers.raster->IsEmpty())
        return 0;
    const int firstWeight = RasterWeight(first);
    const int secondWeight = RasterWeight(second);
    // The stronger reading needs a weight of at least 40 and the weaker at least 20: 45 and 25 go
    // on to the comparison, while 45 and 15, or 39 and 39, give 0.
    if (Max(firstWeight, secondWeight) < 40 || Min(firstWeight, secondWeight) < 20)
        return 0;
    const int score = RasterDiffScore(*classifiers.raster, first, second, MakeCompareImage(image->Companion()));
    // Callers get 0 for NoScore, so they cannot tell it from a real score of 0.
    return score == NoScore ? 0 : score;
}

}  // namespace Draveth
