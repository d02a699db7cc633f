#pragma once

#include <cstdint>

#include "fragment/graph/GLD.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Flags.h"

namespace Draveth {

class CContextFragment;
class CImageSplitter;

/// The graph of the candidate words of one reading, as context analysis sees it. The normal hypothesis derives from it.
class CWordGraph : public CGLD {
public:
    /// Which of the analyser's two sets of processors reads the words.
    int processorPass = 0;
    /// The vertices of the image graphs of all its fragments, in line order. Each one's `index` is its place here.
    Cvx::CFastArray<CImageSplitter*, 30> cuts;
    /// The gap width from which a gap is clearly a space; 0 when the gaps show no such width.
    int spaceThreshold = 0;
    /// The position of the piece beyond which the words from a vertex are tried between the groups of pieces; 0 for
    /// none. The reading of a line sets no such limit, so there it stays 0.
    int pieceLimit = 0;
};

enum class WordVertexFlag : uint32_t {
    ReliableToEnd = 0x01,  ///< Reliable words lead from here to an end vertex.
    /// The second bit of the reliable-path pair. Nothing sets it: an end vertex clears it and sets `ReliableToEnd`,
    /// and taking a chain writes the pair as one value, 0 or 1, so `ReliableToEnd` alone. The splitter's tests and the
    /// judgement of the chosen path read both bits (`ReliableToEndFlags`).
    ReliableToEndAlso = 0x02,
    ReliableFromStart = 0x04,  ///< The first vertex, or the end of a reliable word.
    /// The second bit of the reliable-from-start pair. Nothing sets it: a reliable word that reaches a vertex writes
    /// the pair as `ReliableFromStart` alone, clearing this bit.
    ReliableFromStartAlso = 0x08,
    ReliableWordBelow = 0x10,  ///< Some path from here holds a reliable word.
    /// The second bit of the reliable-below pair. Nothing sets it: the splitter marks a reliable word below with
    /// `ReliableWordBelow` alone, and keeps either bit of the pair as that mark (`ReliableWordBelowFlags`).
    ReliableWordBelowAlso = 0x20,
    LongReliableWord = 0x40,  ///< A reliable word of several pieces leads from here to a space.
    /// The second bit of the long-reliable pair. Nothing sets it: the splitter marks a long reliable word with
    /// `LongReliableWord` alone, and its tests and the keeping of the mark read both bits (`LongReliableWordFlags`).
    LongReliableWordAlso = 0x80,
    StartsLaterPart = 0x100,  ///< The first cut of a fragment other than the first.
    /// The second bit of the later-part pair. Nothing sets it: the word splitter marks the start of a later part with
    /// `StartsLaterPart` alone. But a word's tests of its vertices read both bits of the pair (`LaterPartFlags`), as
    /// they read the vertical pair.
    StartsLaterPartAlso = 0x200,
    AtSpace = 0x400,  ///< A word may start here.
    /// The second bit of the word-start pair, which nothing sets either: the splitter marks a place where a word may
    /// start with `AtSpace` alone, and the tests of a word and of the splitter read both bits (`WordStartFlags`).
    AtSpaceAlso = 0x800,
    BelowLineLimit = 0x1000,  ///< A word may start here, and its piece stands below the line's lower limit row.
    /// The second bit of the vertical-test pair. The word splitter sets `BelowLineLimit` alone when it inserts a
    /// vertex (the vertex's flags give no other vertical bit, and nothing else writes a vertex's word flags), but the
    /// tests that ask whether a vertex failed the vertical test read both bits of the pair (`VerticalTestFlags`).
    BelowLineLimitAlso = 0x2000,
    SlantConflict = 0x4000,  ///< The path from here mixes upright and italic words.
    /// The second bit of the slant-conflict pair. Nothing sets it either: the splitter marks a path that mixes slants
    /// with `SlantConflict` alone, and the chain of a word put in front of it reads both bits (`SlantConflictFlags`).
    SlantConflictAlso = 0x8000,
};

/// Either bit says that reliable words lead from the vertex to an end vertex.
inline constexpr Cvx::CFlags<WordVertexFlag> ReliableToEndFlags{WordVertexFlag::ReliableToEnd,
                                                                WordVertexFlag::ReliableToEndAlso};
/// Either bit says that some path from the vertex holds a reliable word.
inline constexpr Cvx::CFlags<WordVertexFlag> ReliableWordBelowFlags{WordVertexFlag::ReliableWordBelow,
                                                                    WordVertexFlag::ReliableWordBelowAlso};
/// Either bit says that a reliable word of several pieces leads from the vertex to a space.
inline constexpr Cvx::CFlags<WordVertexFlag> LongReliableWordFlags{WordVertexFlag::LongReliableWord,
                                                                   WordVertexFlag::LongReliableWordAlso};
/// Either bit says that the vertex is the first cut of a later part.
inline constexpr Cvx::CFlags<WordVertexFlag> LaterPartFlags{WordVertexFlag::StartsLaterPart,
                                                            WordVertexFlag::StartsLaterPartAlso};
/// Either bit says that a word may start at the vertex.
inline constexpr Cvx::CFlags<WordVertexFlag> WordStartFlags{WordVertexFlag::AtSpace, WordVertexFlag::AtSpaceAlso};
/// Either bit says that the piece at the vertex failed the vertical test.
inline constexpr Cvx::CFlags<WordVertexFlag> VerticalTestFlags{WordVertexFlag::BelowLineLimit,
                                                               WordVertexFlag::BelowLineLimitAlso};
/// Either bit says that the path from the vertex mixes upright and italic words.
inline constexpr Cvx::CFlags<WordVertexFlag> SlantConflictFlags{WordVertexFlag::SlantConflict,
                                                                WordVertexFlag::SlantConflictAlso};

/// A boundary between candidate words. The word splitter derives from it; its arcs are `CContextFragment`s.
class CWordVertex : public CGLDVertex {
public:
    explicit CWordVertex(int position) : position(position) {}

    /// The place of its cut among the graph's `cuts`.
    const int position;
    Cvx::CFlags<WordVertexFlag> wordFlags;
    /// Where a word from here showed a space inside it: the words that end there must be tried as well.
    Cvx::CFastArray<int, 4> extraPositions;

    CWordGraph& WordGraph() const { return static_cast<CWordGraph&>(*Graph()); }
    CImageSplitter& Cut() const { return *WordGraph().cuts[position]; }
    CWordVertex* NextVertex() const { return static_cast<CWordVertex*>(Next()); }
    CWordVertex* PrevVertex() const { return static_cast<CWordVertex*>(Prev()); }
    /// The word that starts here, once the graph has been cut down to its chosen path.
    CContextFragment& ChosenWord() const;
};

}  // namespace Draveth
