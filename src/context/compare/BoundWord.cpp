/*
 * Binds a word to its pass's letter map and its line's flags for comparison.
 */
#include "context/compare/BoundWord.h"

#include "context/analysis/ContextAnalizer.h"
#include "fragment/LineFragment.h"
#include "line/Line.h"

namespace Draveth {

// Only lineType is copied; the rest are references, so analizer and arc must outlive this object.
CBoundWord::CBoundWord(const CContextAnalizer& analizer, const CContextFragment& arc)
    : analizer(analizer), arc(arc), letterMap(analizer.GetLetterMap(arc.Pass())), lineType(arc.LineFlags()) {}

int GetMargin(const CContextFragment& word) {
    return word.LastFragment().Line().Description().strokeMark;
}

}  // namespace Draveth
