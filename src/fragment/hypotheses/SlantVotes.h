#pragma once

#include "context/analysis/ContextFragment.h"

#include <algorithm>

namespace Draveth {

/// What a clear majority of the letters say about the slant of a word or a reading.
inline SlantVote ClassifySlantVotes(const CSlantVotes& votes) {
    const int lead = std::max((votes.upright + votes.italic + votes.undecided + 3) / 4, 2);
    if (2 * (votes.upright - lead) >= 3 * votes.italic)
        return SlantVote::Upright;
    return 3 * votes.upright > 2 * (votes.italic - lead) ? SlantVote::Undecided : SlantVote::Italic;
}

/// Notices when some words are clearly upright and others clearly italic.
class CSlantMixture {
public:
    void Add(const CSlantVotes& word) {
        const SlantVote vote = ClassifySlantVotes(word);
        hasUpright |= vote == SlantVote::Upright;
        hasItalic |= vote == SlantVote::Italic;
    }
    bool IsMixed() const { return hasUpright && hasItalic; }

private:
    bool hasUpright = false;
    bool hasItalic = false;
};

}  // namespace Draveth
