#pragma once

#include "fragment/FragmentFlags.h"
#include "image/binarize/ImageWithThresholds.h"
#include "image/measure/GapFinder.h"
#include "image/rle/RleBound.h"
#include "image/rle/RleImage.h"
#include "line/ErasedSpans.h"
#include "line/GraphicBounds.h"
#include "line/LineDescription.h"
#include "line/LineType.h"
#include "line/WordInterval.h"
#include "line/cuts/CutFinder.h"
#include "line/gaps/GapKinds.h"
#include "line/measure/BaseLineAdjuster.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Object.h"

#include <draveth/TextType.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Draveth {

class CGridSet;
class CLineFragment;
struct CQueuedInterval;
struct CRecognitionState;

/// What the preparation of a line needs to know of the parameter set.
struct CLineOptions {
    /// The graphemes that may be read, by direction index. Null allows all.
    std::array<const CGridSet*, 2> graphemes{};
    bool findLeaders = true;
    /// The text type that the client named for the block, whatever kinds the hypotheses later give the line: matrix
    /// print named here is not merely guessed.
    TextType textType = TextType::Typeset;
};

/// What a line is built from.
struct CLineSource {
    CRLEImage image;
    CLineDescription description;
    CLineTypeFlags type;
    int directionIndex = 0;                         ///< 1 when the text runs right to left and the image was mirrored
    Cvx::CPtr<CImageWithThresholds> binarizations;  ///< of the grey band that the line came from, if any
    CLineOptions options;
};

/// A record of three words that the fragment graph keeps with a line.
struct CFragmentRecord {
    int32_t words[3] = {};
    friend bool operator==(const CFragmentRecord&, const CFragmentRecord&) = default;
};
/// A small list of such records; most lines keep none or a few.
using CFragmentRecords = Cvx::CFastArray<CFragmentRecord, 5>;

/// One line of text: its image and geometry, its white gaps, the candidate cuts between its characters and its
/// division into word intervals. Built by CreateLine (LineFactory.h) or derived from a fragment of another line.
class CLine : public Cvx::IObject {
public:
    /// Lets go of its parts in this order: the cut finder, the gaps, the fragment records, the row weights, the
    /// creator's object, the bound, the image and the word intervals.
    ~CLine() override;

    /// Measures and divides the line; run once, right after construction. False when it is not of this kind.
    virtual bool Prepare() = 0;

    const CRLEImage& Image() const { return image; }
    const CLineDescription& Description() const { return description; }
    CLineTypeFlags Type() const { return type; }
    int DirectionIndex() const { return directionIndex; }
    /// What the creator handed in to be held as long as the line lives: the binarisations of the grey band that the
    /// line came from, if any. The line never reads them; the readings that go back to the band's grey do.
    const Cvx::CPtr<CImageWithThresholds>& Binarizations() const { return owner; }
    const CLineOptions& Options() const { return options; }
    bool MayRead(Grapheme grapheme) const;
    /// Height of small letters.
    int Height() const { return description.height; }
    int LineNumber() const { return description.lineNumber; }
    /// A column of the image with the origin added and any stretching undone. The origin of a stretched line is
    /// scaled with its image, so that it and the line's own columns are columns of one stretched page. Every column
    /// that leaves the line (the boxes of its pieces, the cuts its fragments keep, the base-line column the reading
    /// carries on) goes through here, so that those of a stretched line meet those of the page in one measure.
    int PageColumn(int x) const {
        const int column = description.origin.x + x;
        return description.stretch == 1 ? column : (column / description.stretch).Round();
    }
    /// Columns that `PageColumn` gave, as they lie on the scaled page: turned back when the image is mirrored.
    Cvx::CRect UnmirroredColumns(const Cvx::CRect& rect) const {
        if (directionIndex != 1)
            return rect;
        const int axis = PageColumn(0) + PageColumn(image.Width());
        return {axis - rect.right, rect.top, axis - rect.left, rect.bottom};
    }
    /// The base line as measured from the ink: from the rows with many runs, and from those with nearly the most.
    int LooseBase() const { return baseRows.loose; }
    int StrictBase() const { return baseRows.strict; }
    /// False for a derived line that inherited its base rows.
    bool IsBaseLineMeasured() const { return (state & BaseLineResult) != 0; }
    /// How many word intervals of the line wait in the queues of text recognisers: queued there and not yet read.
    int PendingPieces() const { return pendingPieces; }
    void AddPendingPiece() { pendingPieces++; }
    void RemovePendingPiece() {
        CVX_ASSERT(pendingPieces > 0);
        pendingPieces--;
    }
    /// Mean width of a stroke, in pixels.
    Cvx::rational StrokeWidth() const { return strokeWidth; }
    /// The line's two stroke measures: the terms of its stroke width, whose ratio is all that a test takes from them.
    struct CStrokeMeasures {
        int32_t first;
        int32_t second;
    };
    CStrokeMeasures StrokeMeasures() const { return {strokeWidth.Numerator(), strokeWidth.Denominator()}; }

    /// White gaps by column. The first and the last are the margins.
    std::span<const CGap> Gaps() const { return gaps; }
    const CGap& GetGap(int index) const { return gaps[index]; }
    int GapCount() const { return static_cast<int>(gaps.size()); }
    /// Columns that no gap covers.
    int InkWidth() const { return inkWidth; }
    /// A gap wider than WideSpace is surely a space, one wider than NarrowSpace may be.
    int WideSpace() const { return wideSpace; }
    int NarrowSpace() const { return narrowSpace; }
    /// Mean width of the word spaces, or -1 when there are none.
    int AverageSpace() const { return averageSpace; }
    /// The narrowest piece worth cutting off; no cut lies this near to a gap.
    int MinGap() const { return minGap; }

    /// A cut left of all ink.
    const CRLEBound& Bound() const { return bound; }
    /// A bound in the left margin, from which all others are advanced.
    const CGraphicBounds& StartBound() const { return startBound; }
    /// The start bound moved straight to column x.
    CGraphicBounds StartBoundAt(int x) const;
    /// The cut straight through a gap whose start lies left of its end. Every cut of the line that lies left of the
    /// gap arrives there in the same rows, so the first such cut to ask, `from`, makes it for all that follow.
    const CRLEBound& CutThroughGap(int gapIndex, const CRLEBound& from) const;
    const CCutFinder& CutFinder() const {
        CVX_ASSERT(cutFinder);
        return *cutFinder;
    }

    std::span<const CWordInterval> Intervals() const { return intervals; }
    const CWordInterval& Interval(int index) const { return intervals[index]; }
    int IntervalCount() const { return static_cast<int>(intervals.size()); }
    /// The image of a word interval, its `offset` within the line image, and in `rightCut`, which must be empty, the
    /// cut at its right edge.
    virtual CRLEImage GetIntervalImage(int index, Cvx::CPoint& offset, CRLEBound& rightCut) const = 0;
    /// The fragment that reads the word interval of `entry`, an interval of this line, in the given mode, taking
    /// over what `earlier` read of it when that is given.
    virtual std::unique_ptr<CLineFragment> CreateFragment(const CRecognitionState& state, const CQueuedInterval& entry,
                                                          FragmentFlags flags, const CLineFragment* earlier) const = 0;

    /// Whether a piece has too little ink to be a character. `rowInk` counts the black pixels of its rows,
    /// the first of which is row `top` of an image with its base line in row `base`.
    virtual bool IsSmallObject(int top, std::span<const int> rowInk, int base) const;
    /// The shear that was taken out of the image.
    virtual Cvx::rational GetSlant() const { return Cvx::rational(0); }
    /// Whether a piece has so little ink that it may be graphics rather than a character.
    bool IsHeightAcceptable(int top, std::span<const int> rowInk, int base) const;
    /// A piece with more black pixels than this is never a small object.
    int InkLimit() const { return maxRowDivisor; }

    const CErasedSpans& ErasedSpans() const { return erasedSpans; }
    CErasedSpans& ErasedSpans() { return erasedSpans; }

    /// Five lists that the fragment graph keeps with the line. A line made from a fragment of this one takes them over.
    std::span<const CFragmentRecords, 5> FragmentRecords() const { return fragmentRecords; }
    std::span<CFragmentRecords, 5> FragmentRecords() { return fragmentRecords; }
    /// Appends the fragment records of the line that this one was made from to its own, and the spans erased from it.
    void TakeOverFragmentRecords(const CLine& parent);

    /// The width over the height of a one as the text prints it; a numerator below 1 means that none is known.
    /// Nothing measures it yet, so a line keeps none.
    Cvx::rational ReferenceOneProportion() const { return referenceOneProportion; }

protected:
    explicit CLine(CLineSource source);

    /// The measured base rows, or nothing when the line keeps those that it was given. A line of no kind measures
    /// them over its whole width. An adjustment only ever answers 1 (measured) or 0 (kept), so the optional carries
    /// that answer with the rows, and the caller writes it into the state word's two result bits.
    virtual std::optional<CBaseRows> AdjustBaseLine() const;
    /// Sets the kinds of the gaps and the space bounds. False when the line is not of this kind. A line of no kind
    /// has no word spaces: every gap between its margins lies inside one word.
    virtual bool FindSpaces();
    virtual void RemoveCutsNearGaps(CCutFinder& finder) const;
    virtual bool CanSplitIntoWords() const { return true; }

public:
    /// Whether the columns and gaps of `range` hold nothing but noise.
    virtual bool IsNoiseRange(const CWordInterval& range, Surroundings surroundings) const = 0;

protected:
    void BuildGapList();
    void BuildCutFinder();
    void SetSpaceBounds(int wide, int narrow, int average);
    void ComputeAverageSpace();
    /// The base rows measured from the ink left of column `rightLimit`.
    CBaseRows MeasureBaseRows(int rightLimit) const;

    // Members are declared so that those the destructor leaves go in reverse: the creator's object, the bound, the
    // image, then the word intervals.
    std::vector<CWordInterval> intervals;
    const CRLEImage image;
    const CLineDescription description;
    CLineTypeFlags type;
    std::vector<CGap> gaps;
    CGraphicBounds startBound;
    CBaseRows baseRows;
    /// The state word. Its low two bits hold what the base-line adjustment returned: 1 when it measured the base
    /// rows, 0 when the line kept those it was given. The next two say whether the strokes of the image tell the
    /// weight of the print; a line starts with the first of them set.
    uint32_t state = StrokesTellWeight;
    static constexpr uint32_t BaseLineResult = 0x3;
    static constexpr uint32_t StrokesTellWeight = 0x4;
    static constexpr uint32_t StrokeAnalysis = 0xC;
    void SetBaseLineResult(uint32_t result) { state = (state & ~BaseLineResult) | (result & BaseLineResult); }
    /// The strokes were thickened or the image redrawn: they say nothing of the typeface.
    void DiscountStrokes() { state &= ~StrokeAnalysis; }
    bool DoStrokesCount() const { return (state & StrokeAnalysis) != 0; }
    Cvx::rational strokeWidth{0};
    Cvx::CFastArray<int, 100> rowWeights;  ///< what a black pixel of each row counts towards being a character
    int maxRowDivisor = 0;
    std::array<CFragmentRecords, 5> fragmentRecords;

private:
    const int directionIndex;
    const CLineOptions options;
    const CRLEBound bound;
    const Cvx::CPtr<CImageWithThresholds> owner;
    const int minGap;
    int inkWidth = 0;
    int pendingPieces = 0;

    /// A cut made by CutThroughGap, with the gap it was made for.
    struct CGapCut {
        int start = 0;
        int end = 0;
        CRLEBound cut;
    };
    mutable std::vector<CGapCut> gapCuts;

    int wideSpace;
    int narrowSpace;
    int averageSpace = -1;
    std::optional<CCutFinder> cutFinder;
    CErasedSpans erasedSpans;
    Cvx::rational referenceOneProportion{0};

    int64_t WeightedRowSum(int top, std::span<const int> rowInk, int base) const;
};

}  // namespace Draveth
