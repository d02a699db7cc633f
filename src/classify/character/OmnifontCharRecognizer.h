#pragma once

#include "classify/character/RecognitionOptions.h"
#include "classify/patterns/LineType.h"
#include "classify/patterns/RecVariantList.h"
#include "platform/corvix/Object.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

class CCache;
class CContourPatterns;
class CItalicDiffPatterns;
class CMetricImage;
class COmnifontPatterns;
class CRLEImage;
class CRasterPatterns;
class CRecognizerImage;
class CStructPatternsSelection;
struct CStructPattern;

/// The pattern sets of one font type. Each is needed only by the options that use it.
struct CCharPatternSets {
    const CRasterPatterns* raster = nullptr;
    const COmnifontPatterns* omnifont = nullptr;
    const CContourPatterns* contour = nullptr;
    CStructPatternsSelection* structural = nullptr;
    /// For context analysis, which asks whether the letters of a word look italic.
    const CItalicDiffPatterns* italic = nullptr;
};

/// Runs the classifiers on one piece, in two phases, and leaves the ranked readings in the caller's list.
class COmnifontCharRecognizer {
public:
    /// Readings below this weight never survive.
    static constexpr int LowestWeight = 10;
    /// A reading of this weight spares the piece a further search.
    static constexpr int SureWeight = 50;

    // The caller sets these before the first phase that needs them.
    CCharPatternSets patterns;
    Grapheme skipGrapheme = 0;     ///< one for which the caller has already run the structural checks
    int minWeight = LowestWeight;  ///< the omnifont phase drops readings below it

    /// `comparisonImage` may be null while no raster step runs; `slant` is that of the piece's line; `best` is the
    /// caller's best user-pattern reading so far (grapheme 0 for none) and is updated. The list, `best` and
    /// `allowed` must outlive the recogniser.
    COmnifontCharRecognizer(const CRLEImage& comparisonImage, const CMetricImage& metricImage, Cvx::rational slant,
                            CRecVariantList& list, CCharOptions options, CCutContext cutContext,
                            CLineTypeFlags lineType, CRecVariant& best, const CGridSet& allowed, int patternSetIndex,
                            CCache* userPatterns);
    ~COmnifontCharRecognizer();

    /// The fast phase: user patterns and the raster classifier.
    void Recognize();
    /// All the rest. True when the merge check takes the piece for more than one character.
    bool Refine();

    bool IsCommaConfirmed() const { return commaConfirmed; }
    bool IsOneConfirmed() const { return oneConfirmed; }
    CRecognizerImage& Image() const { return *image; }

private:
    bool Has(CharOption option) const { return options.Has(option); }
    const CMetricImage& Metric() const;
    bool IsSmallOrLow() const;
    bool HasExtremeAspect() const;
    bool MayReorder() const;

    void LookUpUserPatterns(const CGridSet& graphemes);
    void RunRaster(CRecVariantList& readings, PositionMark mark) const;
    void SearchOmnifont(CRecVariantList& readings, PositionMark mark) const;
    void InsertBestVariant();
    void RaiseFirstWeight();

    void RunOmnifont();
    bool CollectAlternatives(CGridSet& alternatives) const;
    void AddConfusionReadings();
    void ClassifyOmnifont(const CGridSet& alternatives, bool fullSearch);
    bool NeedsFullSearch() const;
    void CompleteRasterEstimates();
    void RunContour();
    void ReorderIfClose(CRecVariantList& readings) const;
    void AddPunctuation();

    void TryShiftedReadings();
    void AddShiftedReadings(PositionMark mark);
    void AddPositionSubstitutes();

    // The structural checks.
    void SortByStructDiff();
    void ApplyStructPatterns();
    void JudgeReading(const CStructPattern& pattern, int position);
    bool IsFirstDoubtful() const;
    bool CheckMerge();
    void CheckComma();
    void CheckOne();
    void CheckLetterOrDigit();

    Cvx::CPtr<CRecognizerImage> image;
    Cvx::rational slant;
    CRecVariantList& list;
    CCharOptions options;
    CCutContext cutContext;
    CLineTypeFlags lineType;
    CRecVariant& best;
    const CGridSet& allowed;
    int patternSetIndex;
    CCache* userPatterns;
    bool commaConfirmed = false;
    bool oneConfirmed = false;
};

}  // namespace Draveth
