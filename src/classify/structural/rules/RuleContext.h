#pragma once

#include <string>
#include <utility>
#include <vector>

#include "classify/structural/rules/ClassifierSets.h"
#include "shape/RecognizerImage.h"
#include "shape/tools/RasterAndContourTools.h"

namespace Draveth {

struct CRecVariant;

/// All that a structural rule may look at: the image of a character, its font type, and the classifiers' opinions.
/// A context is made for one image and serves any number of rules.
class CCalligraphAnalyzerContext {
public:
    CCalligraphAnalyzerContext(Cvx::CPtr<CRecognizerImage> image, std::u16string_view fontType,
                               const CClassifierSets& classifiers)
        : image(std::move(image)), tools(this->image), fontType(fontType), classifiers(classifiers) {}

    const CRasterAndContourTools& Tools() const { return tools; }
    const CRecognizerImage& Image() const { return *image; }
    const CMetricImage& ImageDescriptor() const { return image->Descriptor(); }
    CContourImage& ContourImage() const { return image->ContourImage(); }
    /// The image as a rule value. It is locked from then on, so that only copies of it can be edited.
    const Cvx::CPtr<CRecognizerImage>& TouchImage() {
        image->Lock();
        return image;
    }

    const std::u16string& FontType() const { return fontType; }
    bool IsNormalFont() const;
    bool IsBoldFont() const;
    bool IsItalicFont() const;
    bool IsPrinterFont() const;
    bool IsTypewriterFont() const;
    bool IsUnderlineFont() const;

    // What rules leave behind for whoever ran them.
    using CStringPair = std::pair<std::u16string, std::u16string>;
    void AddContextString(std::u16string_view name, std::u16string_view value);
    const std::vector<CStringPair>& ContextStrings() const { return strings; }
    void SetNumber(CFixedNumber value) { number = value; }
    CFixedNumber Number() const { return number; }

    // A classifier that has not looked at a variant does so now, and its block stays in the variant.
    // Where it cannot, the answer is 0.

    int RasterWeight(CRecVariant& variant) const;
    int OmnifontWeight(CRecVariant& variant) const;
    int ContourWeight(CRecVariant& variant) const;

    /// How much further the first variant is than the second, relative to the nearer: 256 for twice as far.
    int RasterDistanceDifference(CRecVariant& first, CRecVariant& second) const;
    /// Likewise, but 1.0 for twice as far and without a limit.
    CFixedNumber OmnifontDistanceDifference(CRecVariant& first, CRecVariant& second) const;
    CFixedNumber ContourDistanceDifference(CRecVariant& first, CRecVariant& second) const;
    /// The omnifont differential score of the two graphemes, 0..30.
    int OmnifontPairScore(CRecVariant& first, CRecVariant& second) const;
    /// The raster differential score, positive in favour of the first. 0 when either reading is weak.
    int RasterPairDistance(CRecVariant& first, CRecVariant& second) const;

private:
    Cvx::CPtr<CRecognizerImage> image;
    CRasterAndContourTools tools;
    std::u16string fontType;
    CClassifierSets classifiers;
    std::vector<CStringPair> strings;
    CFixedNumber number;

    // Each tells whether the variant has the classifier's block afterwards.
    bool EstimateRaster(CRecVariant& variant) const;
    bool EstimateOmnifont(CRecVariant& variant) const;
    bool EstimateContour(CRecVariant& variant) const;
};

}  // namespace Draveth
