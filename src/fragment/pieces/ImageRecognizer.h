#pragma once

#include "classify/patterns/RecVariantList.h"
#include "fragment/graph/GLDArc.h"
#include "fragment/pieces/LetterPiece.h"
#include "image/rle/RleBound.h"
#include "line/LineType.h"
#include "platform/corvix/Settings.h"
#include "shape/RecognizerImage.h"

namespace Draveth {

class CImageSplitter;
class CLine;
class CLineFragment;

// The weights at which a reading starts to count as...
inline constexpr int WeakWeight = 20;
inline constexpr int UsableWeight = 30;
inline constexpr int GoodWeight = 45;
inline constexpr int ExcellentWeight = 50;

/// The classifiers see every piece turned by a quarter.
extern const Cvx::CSetup<bool> RotatedVerticalText;

enum class PieceFlag : uint16_t {
    Clipped = 0x01,  ///< rows were cut off above or below
    DropCapital = 0x02,
    Marked = 0x04,          ///< a user pattern proposed the piece
    Added = 0x08,           ///< the piece was proposed in this graph, and may be taken over by a later one
    MuchInkCropped = 0x10,  ///< clipping took more than a fifth of the ink
    GraphicsJoined = 0x20,  ///< a speck before the piece was skipped
    MergeRejected = 0x40,   ///< probably more than one character
    TakenOver = 0x80,       ///< the readings were finished in an earlier graph
    LiftedByPart = 0x100,   ///< readings gained weight from a piece that is this one without its accent or stem
};

/// Whether a recognition may add the piece without its accents as a rival piece.
enum class RivalPieces { Forbidden, Allowed };

/// A piece that the graph keeps counts against its fragment's memory allowance; one that is read and let go at once,
/// as a frame that the user draws, leaves nothing behind to count.
enum class PieceLifetime { Kept, Passing };

/// How sure context analysis is of the word that a piece was read in.
enum class WordReliability { Wrong = -1, Unknown = 0, Plausible = 1, Sure = 2 };

/// A reading that no classifier has measured.
inline CRecVariant MakeReading(Grapheme grapheme, int weight, RecVariantFlags origin) {
    CRecVariant reading;
    reading.flags = origin;
    reading.grapheme = grapheme;
    reading.weight = static_cast<int16_t>(weight);
    return reading;
}

/// Whether this classifier alone gave the reading, with no other source behind it.
inline bool ComesOnlyFrom(const CRecVariant& reading, RecVariantFlag classifier) {
    constexpr RecVariantFlags Origins{RVF_Cache,    RVF_Omnifont,  RVF_Raster, RVF_Contour,
                                      RVF_Position, RVF_Synthetic, RVF_Merge,  RVF_Accent};
    return (reading.flags & Origins) == classifier;
}

/// An arc of a fragment's graph: the piece of the line between two cuts, with its readings.
class CImageRecognizer : public CGLDArc {
public:
    /// Starts the numbering of pieces afresh.
    static void ResetSerialCounter();

    /// The ranked readings. Once finished, a tag of 1 marks a letter that the reading "||" or "|||" stands for too.
    CRecResult result;
    /// The best reading by the user patterns; its grapheme is 0 when there is none.
    CRecVariantEntry second;
    Cvx::CFlags<PieceFlag> flags;

    /// The owner and the target. Defined in ImageSplitter.h.
    inline CImageSplitter& From() const;
    inline CImageSplitter& To() const;
    CLineFragment& Fragment() const { return *fragment; }
    const CLine& Line() const;
    /// The type of the fragment's line, with boldness judged for the fragment alone.
    CLineTypeFlags LineKinds() const;
    /// The flags of the recognition parameters that the piece is read with: the kinds of its fragment's line, whose
    /// bit 0x01 (italic) also picks the user patterns for slanted print.
    CLineTypeFlags ParamsFlags() const { return LineKinds(); }
    /// Pieces made later have larger numbers.
    uint32_t Serial() const { return serial; }

    /// The piece as cut from the line, and as the classifiers see it.
    const CMetricImage& Piece() const { return piece; }
    const CMetricImage& ClassifierImage() const { return rotated ? *rotated : piece; }
    /// The piece as cut from the line, with the views that the classifiers have taken of it already, if any.
    Cvx::CPtr<const CRecognizerImage> PieceWithViews() const;
    const std::optional<CRecognizerGeometry>& JudgedGeometry() const { return judgedGeometry; }
    bool HasImage() const { return !piece.IsEmpty(); }
    /// In the line image; empty without an image.
    const Cvx::CRect& Rect() const { return piece.rect; }
    int Width() const { return piece.rect.Width(); }
    int Height() const { return piece.rect.Height(); }
    /// Rows above the base line and below it.
    int BaselineRow() const { return piece.baseLine; }
    int Depth() const { return Height() - piece.baseLine; }
    int LetterHeight() const { return piece.height; }
    /// Whether the ink is so faint that the piece may be no character.
    bool IsGraphics() const { return piece.flags.Has(MetricImageFlag::Graphics); }
    /// How many characters' worth of the line the piece covers, in 256ths; at least one.
    int WidthFactor() const { return widthFactor; }
    /// Valid once the result is finished.
    const CLetterPiece& Summary() const { return summary; }

    bool HasReadings() const { return !result.IsEmpty(); }
    /// Both are 0 without readings.
    int BestWeight() const { return HasReadings() ? result[0].weight : 0; }
    Grapheme BestGrapheme() const { return HasReadings() ? result[0].grapheme : Grapheme{0}; }
    /// Whether the best reading is a subscript or a superscript.
    bool IsBestShifted() const { return HasReadings() && result[0].IsShifted(); }
    Grapheme SecondGrapheme() const { return second.grapheme; }
    int SecondConfidence() const { return second.weight; }
    /// Whether the user patterns vouch for the piece.
    bool IsConfident() const {
        return second.weight >= GoodWeight ||
               (second.weight >= UsableWeight && BestWeight() >= GoodWeight && second.grapheme == BestGrapheme());
    }
    /// The first reading of the grapheme, whatever its marks, or null.
    const CRecVariantEntry* FindReadingOf(Grapheme grapheme) const;
    /// Replaces the readings by one of the highest weight.
    void SetSingleReading(Grapheme grapheme, RecVariantFlags origin);

    /// The shape of a hyphen on this piece's line.
    Grapheme HyphenGrapheme() const;
    bool HasHyphenReading() const;
    /// Whether the piece only leads from the end of one fragment to the start of the next.
    bool IsNewLinePiece() const { return BestGrapheme() == GraphemeNewLine; }
    bool TouchesInkCut() const;
    /// The splitter at the piece's own left cut, which lies behind the owner when something was skipped; or null.
    CImageSplitter* FindVertexAtLeftCut() const;
    /// The same, with the owner in place of null.
    CImageSplitter& VertexAtLeft() const;
    /// What the grapheme's first-level structural rule says of a reading; worked out on first request.
    StructDecision GetDecisionOf(int index) {
        CVX_ASSERT(index >= 0 && index < result.Count());
        return GetStructuralDecision(result[index]);
    }
    /// The mean width of the strokes. `inkArea` receives the ink that the piece had before the line was redrawn.
    double StrokeMeasure(int& inkArea) const;

    /// By weight, with a bonus for a trustworthy cut at the end; of equals the shorter piece comes first.
    bool IsWorseThan(const CGLDArc& other) const override;

    /// How the piece's own left cut lies to the splitter's.
    virtual CutOrder CompareLeftCut(const CImageSplitter& splitter) const = 0;
    /// How many white gaps run through the piece.
    virtual int CountInnerGaps() const = 0;
    virtual CutLocation LeftBoundaryKind() const = 0;
    virtual CutLocation RightBoundaryKind() const = 0;
    struct CExtentDifference {
        bool topsDiffer;
        bool bottomsDiffer;
    };
    virtual CExtentDifference CompareExtents(const CImageRecognizer& other) const = 0;
    /// Whether all likely readings stand on the base line.
    virtual bool IsBaselinePiece() const = 0;

    /// The fast classifiers, run as the piece is added; told whether the piece ends at a clean cut.
    virtual void Prerecognize(bool cleanCut) = 0;
    /// All the rest, run when the walk asks whether the piece is acceptable.
    virtual void Recognize(RivalPieces rivals) = 0;
    /// A first look at a piece made of two neighbours.
    virtual void QuickRecognize() {}
    /// Called when the merge pass has changed the readings.
    virtual void UpdateAfterMerge() {}
    /// Puts the readings into their final form and writes the summary, once the graph is complete.
    virtual void FinishResult();
    /// Context analysis has read the piece as `grapheme`, so the user patterns may learn from it. `percentage` is the
    /// weight of the sample, or `CRecVariant::NoPercentage`.
    virtual void UserPatternHook(Grapheme /*grapheme*/, WordReliability, PositionMark, int /*percentage*/) {}
    /// Whether the user has taught the piece: its reading is final, and the user patterns learn nothing more from it.
    bool IsLearnt() const { return learnt; }
    void MarkLearnt() { learnt = true; }

protected:
    CLetterPiece summary;
    /// What the classifiers worked on, with their views; kept only for a piece that they take for several characters,
    /// and null for any other, which a later reader measures afresh.
    Cvx::CPtr<const CRecognizerImage> classifiedImage;
    /// The geometry of the image that the classifiers last took for several characters: the piece's own, or that of a
    /// body cut from it.
    std::optional<CRecognizerGeometry> judgedGeometry;

    /// Removes the readings from index `from` on that satisfy the predicate.
    template <class Predicate>
    void RemoveReadings(int from, Predicate doomed) {
        result.KeepFirst(
            static_cast<int>(std::remove_if(result.begin() + from, result.end(), doomed) - result.begin()));
    }
    /// Of the readings in the set keeps only the first, and returns its index; -1 when there is none.
    int KeepFirstReadingOf(const CGridSet& graphemes);

    CImageRecognizer(CMetricImage image, CLineFragment& fragment, PieceLifetime lifetime = PieceLifetime::Kept);
    /// A copy, which may be for another fragment over the same line.
    CImageRecognizer(const CImageRecognizer& other, CLineFragment& fragment);

private:
    CLineFragment* fragment;
    CMetricImage piece;
    std::shared_ptr<const CMetricImage> rotated;
    uint32_t serial;
    int widthFactor = 256;
    bool learnt = false;

    StructDecision GetStructuralDecision(CRecVariant& reading) const;
    void SummarizeReadings();
    void SummarizeGeometry();
    Cvx::CShortRect SlantedRect() const;
    void AddUnknownReading();
    void ResolveStickReadings();
    bool IsReliablePiece() const;
    void SetConfidenceLevels();
};

}  // namespace Draveth
