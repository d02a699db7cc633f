#pragma once

#include "classify/patterns/PatternList.h"
#include "classify/patterns/PatternsManager.h"

namespace Draveth {

/// Asks the pattern manager for a set that another set works with. Variant numbers mean nothing across kinds, so the
/// companion gets all patterns of every grapheme that has a selected one.
inline Cvx::CPtr<CPatternsProxy> GetCompanionPatterns(std::u16string_view kind, std::u16string_view fontType,
                                                      const CPatternList* selection) {
    if (selection == nullptr)
        return CPatternsManager::Current().GetPatterns(kind, fontType, nullptr);
    const CPatternList graphemes = selection->WholeGraphemes();
    return CPatternsManager::Current().GetPatterns(kind, fontType, &graphemes);
}

}  // namespace Draveth
