#pragma once

#include "fragment/hypotheses/underline/StrokeEraser.h"
#include "image/measure/ConnectedAreas.h"
#include "platform/corvix/Rational.h"

#include <optional>
#include <span>

namespace Draveth {

/// Where an erased stroke ran.
enum class StrokePosition { BelowAllInk, AtBaseLine, AcrossLetters, AtLetterTops, AboveLetters };

struct CErasedStroke : CEraseRecord {
    StrokePosition position;
};

/// Finds long thin horizontal strokes in a line image and erases them, sparing the letters that cross them.
class CUnderlineFinder {
public:
    /// `window` is the scale of the image: how many rows one row of the page has become.
    CUnderlineFinder(const CRLEImage& image, int height, int baseRow, Cvx::rational window);

    /// Searches the whole image. True when anything was erased.
    bool Find();
    /// Erases the strokes within the rectangles. True when anything was erased.
    bool EraseInRects(std::span<const Cvx::CRect> rects);
    /// The image as cleaned so far.
    const CRLEImage& Image() const { return image; }

    bool TouchesBaseLine() const;
    bool CrossesLetters() const;
    bool ReachesLastRow() const;
    /// The number of columns that hold a stroke.
    int TotalLength() const;
    int EraseRecordCount() const { return static_cast<int>(records.size()); }
    /// What one erase took, without the stretches where that was much thicker than the stroke.
    CErasedStroke ReadEraseRecord(int index) const;

private:
    using CAreas = std::vector<CConnectedArea>;

    CRLEImage image;
    const int height;
    const int baseRow;
    const Cvx::rational window;
    /// Rows erased above and below a stroke, and how much thicker than its mean it may be in places.
    const int margin;
    const int thicknessAllowance;

    /// The strokes that were found, by their left edges.
    CAreas strokes;
    std::vector<CEraseRecord> records;
    std::optional<CStrokeEraser> eraser;
    /// Of the image as it was given; counted on first need.
    mutable std::vector<int> rowInk;

    CAreas CollectAreas() const;
    void MergeAreas(CAreas& areas) const;
    bool ShouldMerge(const CConnectedArea& left, const CConnectedArea& right) const;
    void FilterAreas(CAreas& areas) const;
    void SelectShortAreas(CAreas& areas) const;
    bool ConfirmShortArea(const CConnectedArea& area) const;
    bool IsInLetterBand(const CConnectedArea& area) const;
    std::span<const int> RowInk(int top, int bottom) const;

    void EraseAreas(const CAreas& areas);
    void BridgeGap(const CConnectedArea& left, const CConnectedArea& right);
    void EraseBand(Cvx::CRect rect, int thickness, EraseMode mode);
    void Erase(const Cvx::CRect& band, int maxThickness, EraseMode mode);
    bool FinishErasing();
    StrokePosition PositionOf(const CEraseRecord& record, int lastInkRow) const;
};

}  // namespace Draveth
