#pragma once

#include <optional>
#include <vector>

#include "fragment/FragmentFlags.h"
#include "fragment/FragmentServices.h"
#include "fragment/splitters/ImageSplitter.h"
#include "line/QueuedInterval.h"
#include "line/RecognitionState.h"
#include "platform/tongara/Language.h"

namespace Draveth {

/// The gap widths above which a gap becomes a word space.
struct CSpaceLimits {
    int strong = 0;  ///< for a space that is never taken for letter spacing
    int ordinary = 0;
};

/// The usual and the least width of a character, relative to the line height.
struct CWidthRatios {
    Cvx::rational expected;
    Cvx::rational least;
};

/// By the script of the language that is being read. Cyrillic letters count as wider unless `letters`, the letters
/// that may be read, hold one of the narrow stick letters.
CWidthRatios WidthRatiosOf(LanguageId language, const CLetterSet& letters);

/// How a fragment may end, over all its paths.
struct CFragmentEnding {
    bool mayBeHyphen = false;
    bool strongHyphen = false;
    bool dash = false;
};

/// A piece with the reading that a word has chosen for it.
struct CReadPiece {
    const CImageRecognizer& piece;
    Grapheme grapheme;
};

/// One word interval of a line, divided into characters: a graph of splitters and pieces, with the best path through
/// it and the word spaces on that path.
class CLineFragment : public CGLD {
public:
    /// No character is wider than this many times its height.
    static constexpr Cvx::rational MaxAspect{23, 10};

    /// Builds and cleans the graph, finishes the pieces, finds the best path and marks its spaces. Called once.
    void Recognize();

    CVertexRange<CImageSplitter> Splitters() const { return Vertices<CImageSplitter>(); }
    CImageSplitter* FirstSplitter() const { return static_cast<CImageSplitter*>(First()); }
    CImageSplitter* LastSplitter() const { return static_cast<CImageSplitter*>(Last()); }
    /// From the first splitter to an end; empty when no path survived or there is nothing to read.
    const std::vector<CImageRecognizer*>& BestPath() const { return bestPath; }
    /// Gives the splitters their indexes, counting from `first`; returns the next free one.
    int NumberVertices(int first);
    /// Looks at the pieces that end the fragment.
    CFragmentEnding CheckPieces() const;
    /// Leads every end of this fragment over a new-line piece to the start of `next`; both must have a graph.
    void JoinToNextFragment(CLineFragment& next);

    const CSpaceLimits& SpaceLimits() const { return spaceLimits; }
    /// Marks the spaces afresh. On a Gothic line, cuts wider than a positive `minWidth` get `WideGothicGap`.
    void RemarkSpaces(CSpaceLimits limits, int minWidth);
    /// Whether a space may stand between two neighbouring pieces.
    bool CanBeSpace(const CReadPiece& left, const CReadPiece& right) const;
    /// Remembers the splitter's column, with the line's origin added.
    void AddKnownCut(const CImageSplitter& splitter);
    /// The first known cut right of x, or -1.
    int FindCutAfter(int x) const;

    FragmentFlags Flags() const { return flags; }
    FragmentStateFlags StateFlags() const { return stateFlags; }
    const CQueuedInterval& Entry() const { return entry; }
    const CLine& Line() const { return *entry.line; }
    /// The line's direction index, which is the pass of context analysis.
    int Direction() const { return Line().DirectionIndex(); }
    /// The line's type, with boldness judged for this fragment alone.
    CLineTypeFlags LineKinds() const { return position.lineType; }
    /// The fragment's copy of the state's position, which the hypothesis hands back.
    const CLinePosition& Position() const { return position; }
    const CRecognitionState& State() const { return state; }
    Cvx::rational StrokeWidth() const { return strokeWidth; }
    /// Rows from the first with ink to the last.
    int InkHeight() const { return inkHeight; }

    // For the splitters and pieces.
    const CRLEBound& EndBound() const { return entry.rightCut; }
    /// Whether the cut lies at or left of the fragment's end.
    bool Contains(const CRLEBound& cut) const;
    /// The usual width of a character, and the least worth cutting off in a first reading.
    int ExpectedWidth() const { return expectedWidth; }
    int MinPieceWidth() const { return minPieceWidth; }
    Cvx::rational FirstPassAspect() const { return firstPassAspect; }
    /// An earlier reading of the same interval, whose pieces are taken over; null once the graph is built.
    const CLineFragment* EarlierFragment() const { return earlier; }
    const IAnalyserView& Analyser() const { return IFragmentServices::Current().Analyser(); }
    CPassGraphemes Graphemes() const { return Analyser().GetPassGraphemes(Direction()); }
    /// Null when the parameter set has none.
    CCache* UserPatterns() const;
    const CCharPatternSets& PatternSets() const;

    // Objects count with fixed sizes, so that where a graph is cut off does not depend on the machine.
    void ChargeSplitter() { usedBytes += SplitterBytes; }
    /// For a splitter that goes with a passing reading and never joins the graph.
    void RefundSplitter() { usedBytes -= SplitterBytes; }
    void ChargePiece() { usedBytes += PieceBytes; }
    bool IsOverMemoryLimit() const { return usedBytes > MemoryAllowance; }
    /// Gives up the rest of the interval: the rightmost splitter becomes an end.
    void TruncateGraph();
    void CountGeneratedArcs(int count) { position.generatedArcs += count; }

protected:
    /// The state must outlive the fragment, and `earlier` the call of `Recognize`.
    CLineFragment(const CRecognitionState& state, const CQueuedInterval& entry, FragmentFlags flags,
                  const CLineFragment* earlier);

    virtual std::unique_ptr<CImageSplitter> CreateFirstVertex() = 0;
    /// The walk, then the merging of pieces.
    virtual void BuildGraph();
    /// For a kind of fragment that learns more of its reading than the common steps do.
    void SetStateFlags(FragmentStateFlags marks, bool on = true) { stateFlags.Set(marks, on); }

private:
    static constexpr int MemoryAllowance = 0x90000;
    /// With its cut, and with its images, on a line of ordinary height.
    static constexpr int SplitterBytes = 640;
    static constexpr int PieceBytes = 1152;

    const CRecognitionState& state;
    const CQueuedInterval entry;
    const FragmentFlags flags;
    const CLineFragment* earlier;
    CLinePosition position;
    FragmentStateFlags stateFlags;
    CSpaceLimits spaceLimits;
    Cvx::rational strokeWidth;
    Cvx::rational firstPassAspect;
    int expectedWidth = 0;
    int minPieceWidth = 0;
    int inkHeight = 0;
    int usedBytes = 0;
    mutable std::optional<CCharPatternSets> patternSets;
    std::vector<CImageRecognizer*> bestPath;
    std::vector<int> knownCuts;

    /// Settles the accents and skipped specks of the splitter's pieces, then finishes every piece.
    void FinishVertex(CImageSplitter& splitter);
    void AnalyseStroke();
    void BlendStartBaseline();
    void EstimateWidths();
};

}  // namespace Draveth
