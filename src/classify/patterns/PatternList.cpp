#include "classify/patterns/PatternList.h"

#include <algorithm>

#include "platform/corvix/Assert.h"

namespace Draveth {

namespace {

bool Holds(const std::vector<CPatternId>& ids, CPatternId id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool HoldsGrapheme(const std::vector<CPatternId>& ids, Grapheme grapheme) {
    return std::ranges::find(ids, grapheme, &CPatternId::grapheme) != ids.end();
}

bool AreSameIds(const std::vector<CPatternId>& a, const std::vector<CPatternId>& b) {
    return a.size() == b.size() && std::ranges::all_of(a, [&](CPatternId id) { return Holds(b, id); });
}

}  // namespace

void CPatternList::Validate() const {
    for (const CPatternId id : extraIds)
        CVX_ASSERT(!graphemes.Has(id.grapheme) && id.variant != CPatternId::AnyVariant);
    for (const CPatternId id : excludedIds)
        CVX_ASSERT(graphemes.Has(id.grapheme) && id.variant != CPatternId::AnyVariant);
}

bool CPatternList::Has(CPatternId id) const {
    CVX_ASSERT(id.variant != CPatternId::AnyVariant);
    return graphemes.Has(id.grapheme) ? !Holds(excludedIds, id) : Holds(extraIds, id);
}

bool CPatternList::HasAnyVariant(CPatternId id) const {
    return id.variant == CPatternId::AnyVariant ? GetGraphemeState(id.grapheme) != GraphemeSelection::None : Has(id);
}

GraphemeSelection CPatternList::GetGraphemeState(Grapheme grapheme) const {
    if (graphemes.Has(grapheme))
        return HoldsGrapheme(excludedIds, grapheme) ? GraphemeSelection::Some : GraphemeSelection::All;
    return HoldsGrapheme(extraIds, grapheme) ? GraphemeSelection::Some : GraphemeSelection::None;
}

CGridSet CPatternList::ToGridSet(bool withPartlySelected) const {
    CGridSet result = graphemes;
    if (withPartlySelected) {
        for (const CPatternId id : extraIds)
            result.Add(id.grapheme);
    } else {
        for (const CPatternId id : excludedIds)
            result.Remove(id.grapheme);
    }
    return result;
}

bool CPatternList::IsAll() const {
    return extraIds.empty() && excludedIds.empty() && graphemes.IsAll();
}

bool CPatternList::IsEqual(const CPatternList& other) const {
    Validate();
    other.Validate();
    return graphemes == other.graphemes && AreSameIds(extraIds, other.extraIds) &&
           AreSameIds(excludedIds, other.excludedIds);
}

void CPatternList::Intersect(const CPatternList& other) {
    // A single pattern of either side stays only where the other side selects that very pattern. Asking about its
    // grapheme alone would keep one that the other side leaves out of that grapheme, or take over one that this
    // side leaves out, so that the result held patterns that one of the two does not.
    std::erase_if(extraIds, [&](CPatternId id) { return !other.Has(id); });
    for (const CPatternId id : other.extraIds) {
        if (Has(id) && !Holds(extraIds, id))
            extraIds.push_back(id);
    }
    graphemes &= other.graphemes;  // which asserts that both sets are valid
    std::erase_if(excludedIds, [&](CPatternId id) { return !graphemes.Has(id.grapheme); });
    for (const CPatternId id : other.excludedIds) {
        if (graphemes.Has(id.grapheme) && !Holds(excludedIds, id))
            excludedIds.push_back(id);
    }
    Validate();
}

}  // namespace Draveth
