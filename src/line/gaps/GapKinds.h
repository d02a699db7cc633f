#pragma once

#include "image/measure/GapFinder.h"
#include "image/rle/RleBound.h"

#include <span>

// Telling word spaces from gaps inside words, once the limits are known.

namespace Draveth {

/// A limit that no gap exceeds.
inline constexpr int AnyGapWidth = INT16_MAX;

/// What a line notes in `CGap::flags` for those who read its words.
enum class GapMark : uint8_t {
    AllowsSpace = 0x1,
    AllowsStrongSpace = 0x2,
    LetterSpaced = 0x4,       ///< Gothic print: inside a stretch that is surely letter-spaced
    MaybeLetterSpaced = 0x8,  ///< Gothic print: inside a stretch that may be
};

inline bool HasMark(const CGap& gap, GapMark mark) {
    return (gap.flags & static_cast<uint8_t>(mark)) != 0;
}

inline void SetMark(CGap& gap, GapMark mark, bool on) {
    const auto bit = static_cast<uint8_t>(mark);
    gap.flags = static_cast<uint8_t>(on ? gap.flags | bit : gap.flags & ~bit);
}

/// Sets the kind, and leaves it to the recognised letters whether a space stands here.
void SetGapKind(CGap& gap, GapKind kind);

/// The width of the ink between a gap and the next.
inline int InkAfterGap(std::span<const CGap> gaps, int index) {
    return gaps[index + 1].start - gaps[index].end;
}

/// The ink between two gaps, without white rows above and below, and where it lies. `from` is a cut left of both.
CRLEImage CutBetweenGaps(const CRLEBound& from, const CGap& left, const CGap& right, Cvx::CPoint& origin);

/// Narrows each gap beside a hyphen or a dash to the columns that it clears.
void NarrowGapsBesideDashes(std::span<CGap> gaps, const CRLEBound& bound, int height);

/// The gaps without the two margins.
template <class Gap>
std::span<Gap> InteriorGaps(std::span<Gap> gaps) {
    return gaps.size() > 2 ? gaps.subspan(1, gaps.size() - 2) : std::span<Gap>();
}

/// Gaps wider than `maxInWord`, and the margins, become word spaces; those narrower than `minInWord` narrow gaps.
void ClassifyGaps(std::span<CGap> gaps, int maxInWord, int minInWord);

/// The width below which a gap inside a word counts as narrow, judged from the gaps narrower than `limit`.
int MinWordGapWidth(std::span<const CGap> gaps, int height, int limit);

}  // namespace Draveth
