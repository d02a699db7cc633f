/*
 * Keeps a table from each standard grapheme to the head of its class, filled from lists of names
 * and widened class by class through AddClass.
 */
#include "grapheme/GraphemeClasses.h"

#include "grapheme/GridArray.h"

namespace Draveth {

CGraphemeClasses::CGraphemeClasses(std::initializer_list<std::string_view> classes) : heads(FirstUserGrapheme, 0) {
    for (std::string_view names : classes) {
        const CGridArray members(names);
        CVX_ASSERT(!members.empty());
        const Grapheme head = members.front();
        representatives.Add(head);
        for (Grapheme member : members) {
            // A 0 means no class yet, so a name may recur within its own list but not in a second
            // one.
            CVX_ASSERT(!IsUserGrapheme(member) && (heads[member] == 0 || heads[member] == head));
            heads[member] = head;
        }
    }
    for (Grapheme grapheme = 0; grapheme < FirstUserGrapheme; grapheme++)
        if (heads[grapheme] == 0)
            heads[grapheme] = grapheme;
}

void CGraphemeClasses::AddClass(Grapheme representative, const CGridSet& members) {
    CVX_ASSERT(IsValidGrapheme(representative) && !IsUserGrapheme(representative));
    // A head maps to itself just as a free grapheme does, so only this test keeps other heads out.
    CVX_ASSERT(heads[representative] == representative && !members.Intersects(representatives));
    representatives.Add(representative);
    for (Grapheme member : members) {
        CVX_ASSERT(!IsUserGrapheme(member) && heads[member] == member);
        heads[member] = representative;
    }
}

}  // namespace Draveth
