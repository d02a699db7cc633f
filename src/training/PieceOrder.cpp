// The order of a taught fragment's pieces, and the pieces beside the one the user has chosen.

#include "training/PieceOrder.h"

#include <algorithm>
#include <utility>

#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/ImageSplitter.h"
#include "line/GraphicBounds.h"
#include "platform/corvix/Assert.h"
#include "platform/corvix/Rect.h"
#include "training/TeachCacheDialog.h"

namespace Draveth {
namespace {

/// Cuts in the order of their rows: the first row in which they differ decides, so that two cuts that cross are told
/// apart too. 0 only for the same cut.
int CompareCuts(const CRLEBound& a, const CRLEBound& b) {
    switch (a.Compare(b)) {
        case CutOrder::Left:
            return -1;
        case CutOrder::Right:
            return 1;
        case CutOrder::Same:
            return 0;
        case CutOrder::Crossing:
            break;
    }
    const auto [inA, inB] = std::ranges::mismatch(a.Rows(), b.Rows(), {}, &CCutRow::x, &CCutRow::x);
    return inA == a.Rows().end() || inB == b.Rows().end() ? 0 : inA->x < inB->x ? -1 : 1;
}

/// The order in which the user steps through the pieces: by right edge, height, bottom and left edge, then by the
/// cut that ends them.
int ComparePlaces(const Cvx::CRect& r, const CRLEBound& rCut, const Cvx::CRect& q, const CRLEBound& qCut) {
    for (const auto& [x, y] :
         {std::pair(r.right, q.right), {r.Height(), q.Height()}, {r.bottom, q.bottom}, {r.left, q.left}})
        if (x != y)
            return x < y ? -1 : 1;
    return CompareCuts(rCut, qCut);
}

int ComparePieces(const CImageRecognizer& a, const CImageRecognizer& b) {
    return ComparePlaces(a.Rect(), a.To().Cut(), b.Rect(), b.To().Cut());
}

}  // namespace

int SortPieces(std::vector<CImageRecognizer*>& pieces, int preselected) {
    CImageRecognizer* chosen = pieces[preselected];
    std::ranges::stable_sort(pieces, [](auto* a, auto* b) { return ComparePieces(*a, *b) < 0; });
    for (size_t i = 1; i < pieces.size();) {
        if (ComparePieces(*pieces[i - 1], *pieces[i]) == 0) {
            if (pieces[i] == chosen)
                chosen = pieces[i - 1];
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return static_cast<int>(std::ranges::find(pieces, chosen) - pieces.begin());
}

CTeachCacheDialog::CNeighbours CTeachCacheDialog::FindNeighbours() const {
    const int count = static_cast<int>(pieces.size());
    const Cvx::CRect& rect = view->Piece().IsEmpty() ? view->Selection() : view->Piece().rect;
    const CRLEBound& cut = view->RightCut().Cut();
    int i = 0;
    while (i < count && ComparePlaces(pieces[i]->Rect(), pieces[i]->To().Cut(), rect, cut) < 0)
        ++i;
    if (i == count)
        return {count - 1, -1};
    if (ComparePlaces(rect, cut, pieces[i]->Rect(), pieces[i]->To().Cut()) < 0)
        return {i - 1, i};
    CVX_ASSERT(ComparePlaces(pieces[i]->Rect(), pieces[i]->To().Cut(), rect, cut) == 0);
    return {i - 1, i + 1 < count ? i + 1 : -1};
}

}  // namespace Draveth
