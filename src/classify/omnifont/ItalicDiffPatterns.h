#pragma once

#include <string>
#include <vector>

#include "classify/omnifont/DiffPattern.h"
#include "classify/patterns/GraphemeIndex.h"
#include "classify/patterns/Patterns.h"

namespace Draveth {

class CRLEImage;
struct CRecVariant;

/// Tells the italic form of a grapheme from the upright one: a negative score means italic.
struct CItalicDiffPattern : CDiffPattern {
    Grapheme grapheme = 0;

    bool operator==(const CItalicDiffPattern&) const = default;
};

/// The contents of a "pdi" file.
struct CItalicDiffFile {
    std::vector<CItalicDiffPattern> patterns;  ///< in any order; of two for one grapheme the later counts

    bool operator==(const CItalicDiffFile&) const = default;
};

CItalicDiffFile ReadItalicDiffFile(const std::string& fileName, const CPatternList* selection = nullptr);
void WriteItalicDiffFile(const std::string& fileName, const CItalicDiffFile& contents);

/// The italic tests of all graphemes, whose scores the context analysis counts as votes.
class CItalicDiffPatterns : public CPatterns {
public:
    explicit CItalicDiffPatterns(CItalicDiffFile contents = {});

    void Load(const std::string& fileName, const CPatternList* selection) override;
    std::unique_ptr<CPatterns> CreateSubset(const CPatternList* selection) const override;
    void GetGraphemes(CGridSet& graphemes) const override;

    bool HasPatternsFor(Grapheme grapheme) const { return index.Has(grapheme); }
    /// The score of the variant's grapheme on a character image, or NoScore.
    int Compare(const CRecVariant& variant, const COmnifontFeatures& query, const CDiffFeatureInput& input) const;

private:
    void Assign(CItalicDiffFile contents);

    std::vector<CItalicDiffPattern> records;  ///< ordered by grapheme
    CGraphemeIndex index;
};

/// Whether a shear of numerator / denominator moves the top of the image by less than a pixel.
bool IsShearBelowOnePixel(const CRLEImage& image, int numerator, int denominator);

}  // namespace Draveth
