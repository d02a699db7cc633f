#include "context/compare/CutHeuristics.h"

#include <algorithm>
#include <vector>

#include "context/compare/VariantTerms.h"
#include "grapheme/GraphemeClasses.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/accents/AccentTables.h"

namespace Draveth {
namespace {

using enum CutLocation;

constexpr Grapheme AnyShape = 0;
/// In a row: wherever the cut meets ink, unless the line's pitch put it there.
constexpr CutLocation AnyInk{8};

struct CCutPair {
    Grapheme left;
    CutLocation leftCut;
    Grapheme right;
    CutLocation rightCut;
    int value;

    std::pair<Grapheme, Grapheme> Shapes() const { return {left, right}; }
};

// Of the rows that fit, the first one counts.
constexpr CCutPair CutPairs[] = {
#include "context/compare/CutPairs.inc"
};

bool Matches(CutLocation rowCut, CutLocation cut) {
    return rowCut == cut || (rowCut == AnyInk && cut < AnyInk);
}

class CCutPairTable {
public:
    CCutPairTable() : rows(std::begin(CutPairs), std::end(CutPairs)) {
        std::ranges::stable_sort(rows, {}, &CCutPair::Shapes);
        const CGridAccentTable& accents = GetGridAccentTable();
        // The ring of "i" is that of its base "I", whose forms all have a member count from 1 up; the base itself has
        // none, and stays a stick of the first class.
        CGridSet dotted;
        for (Grapheme form = accents.Next(GraphemeSmallI); form != GraphemeSmallI; form = accents.Next(form))
            if (const int count = accents.GetMemberCount(form); count >= 1 && count <= 16)
                dotted.Add(form);
        classes.AddClass(GraphemeSmallI, dotted);
        classes.AddClass(GraphemeBullet, FigureGraphemes - CGridSet{GraphemeBullet});
        // A row is looked up by the classes of the two shapes, so a shape that is not its class's own would never
        // be met.
        for (const CCutPair& row : rows) {
            CVX_ASSERT(row.left != AnyShape || row.right != AnyShape);
            CVX_ASSERT(row.left == AnyShape || ClassOf(row.left) == row.left);
            CVX_ASSERT(row.right == AnyShape || ClassOf(row.right) == row.right);
        }
    }

    Grapheme ClassOf(Grapheme grapheme) const { return classes.Representative(grapheme); }

    int Lookup(Grapheme left, CutLocation leftCut, Grapheme right, CutLocation rightCut) const {
        for (const CCutPair& row : std::ranges::equal_range(rows, std::pair(left, right), {}, &CCutPair::Shapes))
            if (Matches(row.leftCut, leftCut) && Matches(row.rightCut, rightCut))
                return row.value;
        return 0;
    }

private:
    CGraphemeClasses classes{"| 1 l I l1 [ ] ! !1"};
    std::vector<CCutPair> rows;
};

}  // namespace

int CCutHeuristics::ScoreCutPair(Grapheme left, CutLocation leftCut, Grapheme right, CutLocation rightCut) {
    // No row is about a cut through white, which is what most cuts are.
    if (leftCut > AnyInk || rightCut > AnyInk)
        return 0;
    static const CCutPairTable table;
    left = table.ClassOf(left);
    right = table.ClassOf(right);
    return table.Lookup(left, leftCut, right, rightCut) + table.Lookup(AnyShape, leftCut, right, rightCut) +
           table.Lookup(left, leftCut, AnyShape, rightCut);
}

int CCutHeuristics::ScoreCuts(const CContextVariant& variant, int from, int to) {
    int sum = 0;
    for (int i = from, next; i < to; i = next) {
        next = variant.NextPathLetter(i);
        CVX_ASSERT(next >= 0);
        const CContextLetter &left = variant[i], &right = variant[next];
        // The pieces asked for are those whose no-image bit is clear: the bit is the one that the piece's summary sets
        // when it has no image. Such a piece has on both sides the kind of a clean cut, or of a pitch cut (10 or 11),
        // so with the bit taken as set no boundary would pass the test that not both kinds are 10 or more, and no word
        // would ever score. Taken so, the cut rules fall silent and pages read worse: "Bible" becomes "13idle" and
        // "ibid" "ilxd" on the book pages, whose wrong characters go from 0.66% to 0.67% and words from 1.99% to
        // 2.01%; typewritten lines go from 8071 to 8190 errors, Fraktur lines from 4272 to 4287, magnetic-ink figures
        // from 2591 to 2611.
        if (HasImage(left) && HasImage(right))
            sum += ScoreCutPair(left.grapheme, left.piece->rightCut, right.grapheme, right.piece->leftCut);
    }
    return sum;
}

}  // namespace Draveth
