#pragma once

// Where the letters of a variant stand in the word that is spelled, and where an edit of a match stands in its word.

#include "context/analysis/ContextVariant.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/morphology/ContextPattern.h"

namespace Draveth {

/// The positions of the body that take part in spelling.
inline Cvx::CFastArray<int, 100> SpelledPositions(const CContextVariant& variant) {
    Cvx::CFastArray<int, 100> positions;
    for (int i = variant.bodyStart; i < variant.bodyEnd; i++)
        if (variant.FirstCandidate(i) != LetterNewLine)
            positions.push_back(i);
    return positions;
}

/// The place in the match's word of the position of an edit in the pattern word.
inline int PlaceInMatch(const Morphology::CMatch& match, const Morphology::CLookAlikeEdit& edit) {
    int place = edit.position;
    for (const Morphology::CLookAlikeEdit& earlier : match.edits)
        if (earlier.position < edit.position)
            place += earlier.MeantCount() - earlier.ReadCount();
    return place;
}

}  // namespace Draveth
