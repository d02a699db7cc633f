#pragma once

#include "context/analysis/ContextFragment.h"
#include "context/analysis/WordGraph.h"

#include <optional>

namespace Draveth {

class CNormalHypothesis;

/// A piece's vertical position: the row of the line image on which its base line stands. None without an image.
std::optional<int> BaseRowOf(const CImageRecognizer& piece);
/// The piece of its fragment's best path that starts at the cut, or null.
const CImageRecognizer* PathPieceAt(const CImageSplitter& cut);
/// The piece of the word's own first letter, which may stand off the best path; null when it reads no letter.
const CImageRecognizer* FirstPieceOf(const CContextFragment& word);
/// The piece's vertical position: the row of the line image on which the piece that starts at the cut on its
/// fragment's best path stands, its base line. None where no piece with an image starts there.
std::optional<int> PieceBaseRow(const CImageSplitter& cut);
/// Whether that piece stands lower than its line allows: its vertical position is below the line's lower limit row,
/// below which ink may belong to the next line.
bool IsBelowLineLimit(const CImageSplitter& cut);

/// A chain of words from some vertex to an end of the word graph. A word's span is the length of its body.
struct CWordChain {
    /// Null at an end vertex.
    CContextFragment* firstWord = nullptr;
    int span = 0;
    /// Of its reliable words.
    int reliableSpan = 0;
    int reliableWords = 0;
    int undecidedWords = 0;
    /// The letters that vote against the slant of their own word.
    int minorityVotes = 0;
    SlantVote slant = SlantVote::Undecided;
    bool hasSlantConflict = false;
    bool isAllReliable = true;

    /// This chain with a word put in front. The flags are those of the vertex that the chain starts from: its marks of
    /// a slant conflict and of a reliable path to the end, either bit of each pair, are those of the chain beyond the
    /// word.
    CWordChain After(CContextFragment& word, Cvx::CFlags<WordVertexFlag> startFlags) const;
    /// Both must start at the same vertex.
    bool IsBetterThan(const CWordChain& other) const;
};

/// A vertex of the word graph. It proposes a word up to every later space, has as few of them read as it can, and
/// keeps the best chain of words from here to the end.
class CWordSplitter final : public CWordVertex {
public:
    using CWordVertex::CWordVertex;

    static CWordSplitter& EndOf(const CContextFragment& word) { return static_cast<CWordSplitter&>(word.End()); }

    /// False until a word from here has led to an end.
    bool HasChain() const { return hasChain; }
    const CWordChain& Chain() const { return chain; }
    /// Makes a word from here the first of the chain. The chain's counts stay those of the chain found by the walk.
    void TakeFirstWord(CContextFragment& word);

private:
    CWordChain chain;
    bool hasChain = false;
    /// The longest run of reliable words from here, on any path.
    int maxReliableSpan = 0;
    int acceptedArcs = 0;

    void OnInsert() override;
    void GenerateArcs() override;
    bool AcceptArc(CGLDArc& arc) override;
    void OnArcAccepted(CGLDArc& arc) override;
    int ProcessArcs() override;

    CNormalHypothesis& Hypothesis() const;
    bool IsEndOfEveryWord(int end) const;
    bool MayEndWordAt(int end) const;
    CWordSplitter& VertexAt(int end);
    bool IsExtraPosition(int end) const;
    bool IsWorthReading(const CWordSplitter& target) const;
    bool JoinsPunctuationUpTo(const CWordSplitter& target) const;
    bool HasClearSpaceBefore(const CWordSplitter& target) const;
    bool IsWithinBudget(const CWordSplitter& target) const;
    bool MayPrecedeChain(const CContextFragment& word) const;
};

}  // namespace Draveth
