#pragma once

#include "fragment/graph/GLD.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/CutWindow.h"
#include "line/GraphicBounds.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

class CLineFragment;

/// How much a cut can be trusted as a boundary between characters.
enum class DivisionKind {
    ThroughInk = 0,
    Clean = 1,
    Fixed = 2,  ///< the line's pitch puts a boundary here
};

enum class SplitterFlag : uint8_t {
    SpaceMark = 0x01,        ///< the cut is a word space
    StrongSpaceMark = 0x02,  ///< ... one that is never taken for letter spacing
    SpaceSure = 0x04,        ///< a space mark was set with certainty
    MergedWider = 0x08,      ///< the splitter has swallowed a blank or a speck to its right
    Marked = 0x10,           ///< a user pattern proposed the cut
    BaselineNear = 0x20,     ///< the base line was measured not far to the left
    WideGothicGap = 0x40,    ///< on a Gothic line, wider than the gaps inside a word
};

/// Why a splitter takes over the pieces of one further right.
enum class JoinReason {
    Blank,     ///< there is no ink between the two
    Graphics,  ///< what is between them may be no character
    Tail,      ///< only the tail of the letter to the left is between them
};

/// A vertex of a fragment's graph: one cut through the line image. It proposes the next cuts to the right, makes a
/// piece for each, and decides behind which of them the walk goes on. Along the walk it carries the best qualities
/// seen around the cut and a running estimate of the base line.
class CImageSplitter : public CGLDVertex {
public:
    CImageSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment);

    CLineFragment& Fragment() const { return fragment; }
    const CLine& Line() const { return bound.Line(); }
    CImageSplitter* PrevSplitter() const { return static_cast<CImageSplitter*>(Prev()); }
    CImageSplitter* NextSplitter() const { return static_cast<CImageSplitter*>(Next()); }
    /// The pieces that start here.
    CArcRange<CImageRecognizer> Pieces() const { return Arcs<CImageRecognizer>(); }
    CImageRecognizer& PieceAt(int index) const { return static_cast<CImageRecognizer&>(Arc(index)); }
    uint32_t Serial() const { return serial; }

    const CGraphicBounds& Bound() const { return bound; }
    const CRLEBound& Cut() const { return bound.Cut(); }
    /// Where the ink left of the cut ends and the ink right of it begins. The two swap when the letters overlap.
    int LeftEdge() const { return Cut().Left(); }
    int RightEdge() const { return Cut().Right(); }
    bool CrossesInk() const { return Cut().CrossesInk(); }
    /// The white between the two edges; negative when the letters overlap.
    int WhiteWidth() const { return RightEdge() - LeftEdge(); }
    /// The same with the blanks that the splitter has swallowed.
    int Span() const { return extraWidth + WhiteWidth(); }
    /// The span and the right edge as they were when the pieces were made, widened by every blank swallowed since.
    int CutWidth() const { return cutWidth; }
    int WidestRightEdge() const { return widestRightEdge; }
    /// The index of the last gap of the line that does not lie right of the cut.
    int GapIndex() const { return bound.Column(); }
    /// The cut of the furthest splitter that this one has swallowed, or its own.
    const CGraphicBounds& ReachBound() const { return reachBound; }
    virtual DivisionKind GetCutKind() const { return CrossesInk() ? DivisionKind::ThroughInk : DivisionKind::Clean; }
    /// 0 when the cut may part two halves of one wider letter: when it runs through ink.
    virtual int TargetTest() const { return CrossesInk() ? 0 : 1; }

    /// The row with which pieces that start here are normalised.
    int Baseline() const { return baseline; }
    /// The column, with the line's origin added, at which it was last measured; negative when it never was.
    int BaselineX() const { return baselineX; }
    /// The best weight of a piece that starts here, and of an accepted one that ends here.
    int BestOutQuality() const { return bestOutQuality; }
    int BestInQuality() const { return bestInQuality; }
    /// The mean weight of the readings chosen so far on the line, as the recognition state held it when the splitter
    /// was made: 55 before any.
    int ExpectedQuality() const { return expectedQuality; }
    const CCutWindow& Window() const { return window; }

    /// The position among the fragment's splitters, once they are numbered.
    int index = -1;
    /// The white between the pieces of the best path that meet here.
    int gapWidth = 0;
    /// 1 where two words of the chosen reading meet, 0 inside a word.
    uint8_t wordBoundary = 0;
    Cvx::CFlags<SplitterFlag> flags;

    void SetSpaceMark(bool sure);
    void SetStrongSpaceMark(bool sure);
    void ClearSpaceMarks();
    bool HasAnySpaceMark() const { return flags.HasAny({SplitterFlag::SpaceMark, SplitterFlag::StrongSpaceMark}); }

    /// The piece up to `target`, not yet added. With `allowEmpty` it is null when there is no character between.
    virtual std::unique_ptr<CImageRecognizer> GetArcTo(const CImageSplitter& target, bool allowEmpty) = 0;
    /// A piece without an image.
    virtual std::unique_ptr<CImageRecognizer> CreateEmptyArc() = 0;
    /// The piece that spans two neighbours, not yet added: at first the piece from here to where the right one ends;
    /// a kind of splitter that can make none answers null.
    virtual std::unique_ptr<CImageRecognizer> MakeMergedArc(const CImageRecognizer& left,
                                                            const CImageRecognizer& right);
    /// Learns from the readings of a piece that starts here.
    virtual void EvaluateArc(CImageRecognizer& piece);
    /// Learns from an accepted piece that ends here.
    virtual void OnIncomingArc(const CImageRecognizer& piece);
    /// Whether a piece that starts here is good enough beside the best path found so far.
    bool IsCompetitive(const CImageRecognizer& piece) const;
    /// The widest piece, as width over height, that starts here.
    Cvx::rational MaxAspect() const { return maxAspect; }
    /// Puts a new splitter into the graph behind this one, unless one stands at its cut; returns the one that does.
    CImageSplitter& InsertSuccessor(std::unique_ptr<CImageSplitter> candidate);

protected:
    CCutWindow window;
    /// No character is wider than this many times its height.
    Cvx::rational maxAspect;

    void GenerateArcs() override;
    bool AcceptArc(CGLDArc& arc) override;
    void OnArcAccepted(CGLDArc& arc) override;

    // The steps of GenerateArcs, in order.
    virtual void PrepareCut();
    /// Takes over the pieces of an earlier reading.
    virtual void ReuseArcs() {}
    /// Proposes cuts at white gaps.
    virtual void GenerateMoreCuts1() {}
    /// Proposes cuts along matching user patterns.
    virtual void AddOpenBoundArcs() {}
    /// Proposes cuts through ink.
    virtual void GenerateMoreCuts2() {}

    /// Whether the reading is typical of a wrong cut.
    virtual bool IsUnwantedPiece(const CImageRecognizer&) const { return false; }
    // Occasions to narrow the window.
    virtual void OnConfidentPiece(const CImageRecognizer&) {}
    virtual void OnUsablePiece(const CImageRecognizer&) {}
    virtual void OnAcceptedPair(const CImageRecognizer&, const CImageRecognizer& /*next*/) {}
    virtual void OnAcceptedBeforeGood(const CImageRecognizer&) {}
    virtual void OnAcceptedAtEnd(const CImageRecognizer&) {}

    /// Makes the pieces that start at `target` start here as well.
    virtual void JoinVertex(CImageSplitter& target, JoinReason reason);
    /// Adds the piece up to `target`, or joins `target` when there is none.
    void AddArcTo(CImageSplitter& target, bool marked);
    /// Adds and pre-recognises the piece, unless it is too wide for a character.
    void AddPiece(std::unique_ptr<CImageRecognizer> piece, CImageSplitter& target);
    /// Offers again a piece that this splitter holds already; it must lead to `target`.
    void AddPiece(CImageRecognizer& piece, const CImageSplitter& target);
    /// The splitter behind this one that stands at the cut, or null.
    CImageSplitter* FindSuccessor(const CRLEBound& cut) const;
    /// False once the memory allowance is spent and a path to the end exists.
    bool WantsMoreCuts() const;
    int LineHeight() const { return lineHeight; }

private:
    CLineFragment& fragment;
    CGraphicBounds bound;
    CGraphicBounds reachBound;
    uint32_t serial;
    int lineHeight;
    int baseline;
    int baselineX;
    int bestOutQuality = 0;
    int bestPathValue = 0;
    int bestInQuality = INT16_MIN;
    int extraWidth = 0;
    int cutWidth = 0;
    int widestRightEdge = 0;
    int expectedQuality;

    CImageSplitter* FirstSuccessorNotLeftOf(const CRLEBound& cut, CutOrder& order) const;
    void MergeWith(const CImageSplitter& other, bool overGraphics);
    void MergeWindow(const CImageSplitter& other, bool overGraphics);
    void FollowBaseline(const CImageRecognizer& piece, int x);
    /// Marks a piece as offered; false when it is too wide for a character.
    bool MarkAdded(CImageRecognizer& piece) const;
};

inline CImageSplitter& CImageRecognizer::From() const {
    return static_cast<CImageSplitter&>(*Owner());
}

inline CImageSplitter& CImageRecognizer::To() const {
    return static_cast<CImageSplitter&>(*Target());
}

}  // namespace Draveth
