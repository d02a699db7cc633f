#pragma once

#include <span>
#include <vector>

#include "classify/user/BalanceRaster.h"
#include "classify/user/CellStrips.h"
#include "classify/user/SampleSize.h"
#include "classify/user/TrainingItem.h"
#include "platform/corvix/Flags.h"

namespace Draveth {

/// Where the images of a user pattern lie in its raster.
struct CPatternGeometry {
    CSampleSize image;   ///< of the first sample
    CSampleSize scaled;  ///< the same as it is stored
    /// The room around it, in which later samples and compared images may move.
    int marginX = 0;
    int marginY = 0;

    int FullWidth() const { return scaled.width + 2 * marginX; }
    int FullHeight() const { return scaled.height + 2 * marginY; }
};

/// One user pattern: a training item and the summed raster of the images taught for it.
///
/// An offset places an image on the raster: x counts raster columns, y counts rows from the end of the top margin.
class CCachePattern {
public:
    static constexpr int MaxScore = 32767;

    /// An automatic pattern of one sample. `percentage` is the sample's quality, or `CRecVariant::NoPercentage`.
    CCachePattern(uint32_t serial, const CMetricImage& image, CTrainingItem item, uint8_t percentage);
    /// A trained pattern as a file holds it.
    CCachePattern(uint32_t serial, CTrainingItem item, VariantCase caseClass, const CPatternGeometry& geometry,
                  CBalanceRaster raster, int score);

    /// The number by which readings and undo records know the pattern.
    uint32_t Serial() const { return serial; }
    const CTrainingItem& Item() const { return item; }
    /// The case that all the item's letters have.
    VariantCase CaseClass() const { return caseClass; }
    /// A change of the translation table mirrors the raster.
    void SetItem(const CTrainingItem& newItem);

    /// Either mark makes a pattern trained. The others are the engine's own; they are evicted at need and never saved.
    enum class TrainedMark : uint8_t {
        /// Taught by the user, or read from a file.
        ByUser = 0x1,
        Otherwise = 0x2
    };

    bool IsTrained() const { return trainedMarks.HasAny({TrainedMark::ByUser, TrainedMark::Otherwise}); }
    /// Marks it as taught by the user, which takes the place of the other mark.
    void MarkTrainedByUser() {
        trainedMarks.Set(TrainedMark::ByUser);
        trainedMarks.Clear(TrainedMark::Otherwise);
    }
    /// How well it is confirmed: from 100 on it is fully trusted.
    int Score() const { return score; }
    void SetScore(int newScore);
    /// The mean quality of the samples that the engine added, or `CRecVariant::NoPercentage`.
    uint8_t Percentage() const;

    const CPatternGeometry& Geometry() const { return geometry; }
    /// The size of the pattern's image, without the margins around it.
    int RasterWidth() const { return geometry.scaled.width; }
    int RasterHeight() const { return geometry.scaled.height; }
    int MarginX() const { return geometry.marginX; }
    int MarginY() const { return geometry.marginY; }
    bool IsUnscaled() const { return geometry.image == geometry.scaled; }
    int WidthFactor() const { return widthFactor; }
    int HeightFactor() const { return heightFactor; }

    const CBalanceRaster& Raster() const { return raster; }
    /// The black samples less the white ones in each cell within the margins; empty for a scaled pattern.
    const CCellStrips& InnerSteps() const {
        UpdateOpenBoundViews();
        return innerSteps;
    }
    /// For each row of the raster, margins included, the raster column after the ink.
    std::span<const int> RightBound() const {
        UpdateOpenBoundViews();
        return rightBound;
    }

    /// Adds a sample unless there are enough and it is not `forced`. Letters that are given replace the item's.
    void AddSample(const CMetricImage& image, Cvx::CPoint offset, bool forced, LetterView letters, uint8_t percentage);

    /// The pattern centred on white in its first sample's proportions, the right way round: rows of red, green and
    /// blue bytes without padding.
    std::vector<uint8_t> DrawImage(Cvx::CSize size) const;

private:
    CTrainingItem item;
    CPatternGeometry geometry;
    int widthFactor = geometry.image.WidthFactor();
    int heightFactor = geometry.image.HeightFactor();
    CBalanceRaster raster;
    // Only the open-bound comparison needs these, and most patterns take several samples before it meets them.
    mutable CCellStrips innerSteps;
    mutable std::vector<int> rightBound;
    mutable bool areOpenBoundViewsStale = true;
    uint32_t serial;
    int score = 0;
    VariantCase caseClass = VariantCase::None;
    Cvx::CFlags<TrainedMark> trainedMarks;
    int64_t percentageSum = 0;
    int percentageCount = 0;

    void AccumulateImage(const CMetricImage& image, Cvx::CPoint offset, uint8_t percentage);
    void OnRasterChanged();
    void UpdateOpenBoundViews() const;
    void ComputeInnerSteps() const;
    void ComputeRightBound() const;
};

}  // namespace Draveth
