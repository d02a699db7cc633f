#pragma once

#include <vector>

#include "platform/corvix/Flags.h"
#include "platform/tongara/LetterString.h"

namespace Draveth {

enum class SuffixFlag : uint8_t {
    MayHaveHyphen = 0x01,
    NeedsHyphen = 0x02,
    NeedsFullStop = 0x04,  ///< It is an abbreviation: a full stop must follow.
    MayHaveApostrophe = 0x08,
    MayBeRaised = 0x10,  ///< It may be a superscript, and then has no hyphen.
};
using SuffixFlags = Cvx::CFlags<SuffixFlag>;

/// An ending or a unit that is written right after a number.
struct CNumberSuffix {
    CLetterString letters;
    /// What the number may end with.
    CLetterString numberEnds;
    SuffixFlags flags;
};

/// Empty for a language that has none.
std::vector<CNumberSuffix> GetLanguageGroupSuffixes(LanguageId language);

}  // namespace Draveth
