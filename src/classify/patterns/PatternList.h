#pragma once

#include <vector>

#include "classify/patterns/PatternId.h"
#include "grapheme/GridSet.h"

namespace Draveth {

/// How many of a grapheme's patterns a selection holds.
enum class GraphemeSelection { All, None, Some };

/// A selection of patterns: whole graphemes, with single patterns added or taken out.
struct CPatternList {
    CGridSet graphemes;
    std::vector<CPatternId> extraIds;     ///< selected, though their graphemes are not
    std::vector<CPatternId> excludedIds;  ///< left out of selected graphemes

    CPatternList() = default;
    explicit CPatternList(const CGridSet& graphemes) : graphemes(graphemes) {}

    void Validate() const;
    /// Whether one particular pattern is selected.
    bool Has(CPatternId id) const;
    /// As Has, but an id of any variant asks whether some pattern of the grapheme may be selected.
    bool HasAnyVariant(CPatternId id) const;
    /// Whether a differential pattern for this pair is of use.
    bool HasBoth(const CPatternIdPair& ids) const { return HasAnyVariant(ids.first) && HasAnyVariant(ids.second); }
    GraphemeSelection GetGraphemeState(Grapheme grapheme) const;
    CGridSet ToGridSet(bool withPartlySelected) const;
    /// The selection of all patterns of every grapheme that has a selected one.
    CPatternList WholeGraphemes() const { return CPatternList(ToGridSet(true)); }
    bool IsAll() const;
    bool IsEqual(const CPatternList& other) const;
    void Intersect(const CPatternList& other);
};

}  // namespace Draveth
