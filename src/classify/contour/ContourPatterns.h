#pragma once

#include <string>

#include "classify/contour/ContourFile.h"
#include "classify/patterns/CommonPatterns.h"
#include "classify/patterns/Patterns.h"
#include "classify/patterns/RecVariantList.h"
#include "shape/features/ContourFeatures.h"

namespace Draveth {

class CGraphImage;
class COmnifontPatterns;

/// Contour distances are cut to this, and patterns this far away are no candidates.
inline constexpr int MaxContourDistance = 500;

/// The contour classifier: a second opinion from the features of a character's outline. It has no size and position
/// limits of its own and borrows those of the omnifont set. Any number of threads may classify with one set.
class CContourPatterns : public CPatterns {
public:
    /// A set without its companion; geometry checks need LinkCompanion first.
    explicit CContourPatterns(std::u16string_view fontType, CContourFile contents = {});

    /// Reads the file and links the companion.
    void Load(const std::string& fileName, const CPatternList* selection) override;
    std::unique_ptr<CPatterns> CreateSubset(const CPatternList* selection) const override;
    void GetGraphemes(CGridSet& graphemes) const override;
    /// Asks the pattern manager for the omnifont set of this font type.
    void LinkCompanion(const CPatternList* selection);

    const std::u16string& FontType() const { return fontType; }
    const CCommonPatterns& Core() const { return core; }

    /// Whether the readings found so far, or the shape of the piece, call for this classifier.
    static bool IsNeeded(const CRecVariantList& list, const CMetricImage& metric);
    /// Appends the readings of the nearest patterns. The list is not sorted.
    void Classify(const CContourFeatures& query, const CGraphImage& image, CRecVariantList& list,
                  bool checkGeometry) const;
    /// Fills the contour block of a variant that has none, if its grapheme has patterns, and answers the block's
    /// weight (0 where none could be estimated). The variant's own weight stays; callers go by its contour flag.
    int EstimateVariant(CRecVariant& variant, const CContourFeatures& query, const CGraphImage& image,
                        bool checkGeometry) const;

private:
    std::u16string fontType;
    CCommonPatterns core;
    Cvx::CPtr<CPatternsProxy> companion;
    std::string sourceFile;  ///< the file the records were read from, which the errors of a subset name

    void Assign(CContourFile contents);
    const COmnifontPatterns& Companion() const;
    CClassifierMatch MatchOf(const CPatternCandidate& candidate) const;
};

}  // namespace Draveth
