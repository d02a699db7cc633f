#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Draveth::Patterns {

/// The graphemes of a text, each a letter with the marks that follow it, without the spaces.
std::vector<std::u16string> SplitGraphemes(std::u16string_view text);

/// A grapheme as the reading and the transcription are compared: a long s is an s, a double hyphen a hyphen, and a
/// small e over a vowel its diaeresis.
std::u16string FoldForComparison(std::u16string_view grapheme);

enum class AlignmentStep : uint8_t {
    Matched,      ///< a piece read as its grapheme
    Substituted,  ///< a piece read as another grapheme
    Extra,        ///< a piece that stands for no grapheme: a letter cut in two, or a speck
    Missed        ///< a grapheme that no piece stands for: letters read as one, or ink left unread
};

struct CAlignedPair {
    AlignmentStep step = AlignmentStep::Matched;
    /// Of the piece, or -1 where it was missed.
    int piece = -1;
    /// Of the grapheme in the transcription, or -1 for an extra piece.
    int grapheme = -1;
};

/// The least-cost edit of the pieces' readings into the transcription, in line order. Of equally cheap edits it takes
/// the one that pairs the most, and then the one that pairs latest, so that one line always aligns one way.
std::vector<CAlignedPair> AlignReading(const std::vector<std::u16string>& read,
                                       const std::vector<std::u16string>& truth);

/// The pairs whose piece is surely its grapheme: a match that no wrong cut touches, or a substitution in a run of at
/// most `LongestSureRun` substitutions with a match on each side. A piece that the engine cut wrongly leaves a piece
/// or a grapheme unpaired, and the substitutions beside it are part of the wrong cut; the pieces that touch these may
/// have lost ink to them or taken theirs, and are not trusted. A substituted piece at the end of a line may belong to
/// letters that were not read at all. A line whose reading
/// matches less than `LeastMatchedShare` of its pieces or of its graphemes is garbled, and its matches may be chance:
/// none of its pairs is sure.
inline constexpr int LongestSureRun = 2;
inline constexpr double LeastMatchedShare = 0.5;
std::vector<CAlignedPair> SurePairs(const std::vector<CAlignedPair>& alignment);

}  // namespace Draveth::Patterns
