#include "fragment/passes/DiacriticOverlaps.h"

#include <algorithm>
#include <bitset>

#include "context/trigram/LeftContextTranslationsTable.h"
#include "fragment/LineFragment.h"
#include "fragment/accents/DiacriticTable.h"
#include "fragment/pieces/StickReadings.h"
#include "grapheme/accents/AccentTables.h"

namespace Draveth {
namespace {

using enum DiacriticFlag;

/// A small u with a spur counts as the U without one, with any accent.
Grapheme CaseClass(Grapheme grapheme) {
    return UShapeClassOf(grapheme);
}

/// The best reading, or the letter that follows when the best is just a row of its stems.
Grapheme ContainedGrapheme(const CImageRecognizer& piece) {
    const Grapheme best = piece.BestGrapheme();
    const bool hasLetter =
        MultiStickGraphemes.Has(best) && piece.result.Count() > 1 && MapPairGrapheme(piece.result[1].grapheme) == best;
    return hasLetter ? piece.result[1].grapheme : best;
}

bool MayContainOthers(const CImageRecognizer& piece) {
    if (piece.BestWeight() < WeakWeight || piece.IsBestShifted())
        return false;
    const CRecVariant& best = piece.result[0];
    // Here the position block and the marks of a merged, accented or made-up reading count as other sources too.
    if (best.weight < UsableWeight && ComesOnlyFrom(best, RVF_Contour))
        return false;
    CVX_ASSERT(IsValidGrapheme(best.grapheme));
    return IsUserGrapheme(best.grapheme) || GetDiacriticTable().HasEntries(best.grapheme);
}

bool IsWellRead(const CRecVariant& reading) {
    return reading.weight >= GoodWeight && ((reading.Has(RVF_Cache) && reading.cache.weight >= UsableWeight) ||
                                            (reading.Has(RVF_Omnifont) && reading.omnifont.weight >= UsableWeight) ||
                                            (reading.Has(RVF_Contour) && reading.contour.weight >= UsableWeight));
}

/// Tests whether the ink of a wide piece outside a narrow one lies where the extra part of their pair belongs.
class CExtraPartTest {
public:
    CExtraPartTest(const CImageRecognizer& wide, const CImageRecognizer& narrow, DiacriticFlags pair)
        : wide(wide),
          narrow(narrow),
          pair(pair),
          reachesAbove(pair.Has(Above) && wide.Rect().top < narrow.Rect().top),
          reachesBelow(pair.Has(Below) && wide.Rect().bottom > narrow.Rect().bottom) {}

    bool Passes() const {
        const CImageSplitter &wideStart = wide.VertexAtLeft(), &narrowStart = narrow.VertexAtLeft();
        const bool sameStart = &wideStart == &narrowStart, sameEnd = wide.Target() == narrow.Target();
        if (sameStart && sameEnd)
            return IsStacked();
        if (narrow.flags.Has(PieceFlag::Clipped) && !wide.flags.Has(PieceFlag::Clipped))
            return false;
        const bool isNearlyStacked = narrow.To().flags.Has(SplitterFlag::Marked) && sameStart &&
                                     wide.Rect().right - 2 <= narrow.Rect().right && (reachesAbove || reachesBelow);
        if (!isNearlyStacked && ((!sameStart && !pair.Has(Left)) || (!sameEnd && !pair.Has(Right))))
            return false;
        if (pair.Has(Attached) &&
            ((!sameStart && !narrowStart.CrossesInk()) || (!sameEnd && !narrow.To().CrossesInk())))
            return false;
        return CheckExtraPartBetween(wideStart, narrowStart) && CheckExtraPartBetween(narrow.To(), wide.To());
    }

private:
    const CImageRecognizer& wide;
    const CImageRecognizer& narrow;
    const DiacriticFlags pair;
    const bool reachesAbove;
    const bool reachesBelow;

    bool IsStacked() const {
        if (wide.Rect().top >= narrow.Rect().bottom || wide.Rect().bottom <= narrow.Rect().top ||
            (!reachesAbove && !reachesBelow))
            return false;
        if (pair.Has(AnyDistance))
            return true;
        const int blankRows = reachesAbove ? BlankRowsAbove() : BlankRowsBelow();
        return !(pair.Has(Attached) && blankRows > 0) && blankRows * (reachesAbove ? 2 : 4) < narrow.LetterHeight();
    }

    int BlankRowsAbove() const {
        const int bodyTop = narrow.Rect().top - wide.Rect().top;
        CVX_ASSERT(bodyTop > 0 && bodyTop < wide.Height());
        const int end = std::max(0, std::min(bodyTop, wide.BaselineRow() - 4 * wide.LetterHeight() / 5));
        const CInkBounds ink = RleRowsInkBounds(wide.Piece().image.Rows(), end);
        return ink.HasInk() ? ink.emptyBottom : end;
    }

    int BlankRowsBelow() const {
        const int bodyBottom = narrow.Rect().bottom - wide.Rect().top;
        CVX_ASSERT(bodyBottom > 0 && bodyBottom < wide.Height());
        const int first = std::min(wide.Height(), std::max(wide.BaselineRow(), bodyBottom));
        return RleRowsInkBounds(wide.Piece().image.Row(first), wide.Height() - first).emptyTop;
    }

    bool CheckExtraPartBetween(const CImageSplitter& left, const CImageSplitter& right) const {
        if (&left == &right)
            return true;
        const CutOrder order = left.Cut().Compare(right.Cut());
        if (order == CutOrder::Right || order == CutOrder::Crossing)
            return false;
        bool hasPiece = false;
        for (const CImageRecognizer& piece : left.Pieces()) {
            if (piece.Target() != &right)
                continue;
            if (CheckExtraPart(piece.Rect()))
                return true;
            hasPiece = true;
        }
        if (hasPiece)
            return false;
        // The rows where the cuts differ, the bottom one past the last as in the pieces' rectangles: with the last row
        // itself as the bottom, one page of the books (j071) reads 0.88% of its characters wrong instead of 0.66%.
        const CRowRange rows = left.Cut().GetDifferingRows(right.Cut());
        return CheckExtraPart({left.RightEdge(), rows.first, right.LeftEdge(), rows.end});
    }

    bool CheckExtraPart(const Cvx::CRect& part) const {
        const int height = wide.Line().Height();
        // A speck thinner than half a stroke, in whole pixels as every measure here. On a line 50 high that had too
        // few runs to measure, the measures are 5 and 1, and a speck of 1 by 1 is thinner than its 2.
        const auto [s1, s2] = wide.Line().StrokeMeasures();
        const int halfStroke = s1 / (2 * s2);
        if (part.Width() > height || part.Height() > 2 * height / 3 ||
            (part.Width() < halfStroke && part.Height() < halfStroke))
            return false;
        const int baseRow = wide.Rect().top + wide.BaselineRow();
        if (pair.Has(Above) && baseRow - part.bottom >= height / 2)
            return pair.Has(AnyDistance) ||
                   std::min(baseRow - 4 * height / 5, narrow.Rect().top) - part.bottom < height / 2;
        if (!pair.Has(Below) || baseRow - part.top >= height / 2)
            return false;
        return pair.Has(AnyDistance) || part.top - std::max(baseRow, narrow.Rect().bottom) < height / 4;
    }
};

/// How the best readings of the two pieces are related, if the wide one's may contain the other's.
std::optional<DiacriticFlags> FindPairFlags(const CImageRecognizer& wide, const CImageRecognizer& narrow) {
    const CRecVariant& best = wide.result[0];
    std::optional<DiacriticFlags> pair;
    if (!IsUserGrapheme(best.grapheme))
        pair = GetDiacriticTable().FindPair(best.grapheme, ContainedGrapheme(narrow));
    else if (narrow.BestGrapheme() != best.grapheme)
        pair = DiacriticFlags{Above, Below, Left, Right};
    if (pair && best.Has(RVF_Merge))
        pair->Clear({Left, Right});
    return pair;
}

/// Ink at the very top of the line may have come down from the line above.
bool MayHaveForeignTop(const CImageRecognizer& wide, const CImageRecognizer& narrow) {
    // The line's options are the flags of its description (fixed spaces 0x02, matrix print 0x08, OCR-A 0x10), and the
    // option 0x80 that lets a high or clipped piece pair with a lower one is the mark of the first line of a block.
    const bool mayPairHighPieces = wide.Line().Description().flags.Has(LineFlag::FirstInBlock);
    return (wide.Rect().top == 0 || wide.flags.Has(PieceFlag::Clipped)) && narrow.Rect().top > wide.Rect().top &&
           narrow.Rect().bottom >= wide.Rect().bottom && !mayPairHighPieces;
}

bool Contains(const CImageRecognizer& wide, const CImageRecognizer& narrow) {
    if (&wide == &narrow || (wide.flags & narrow.flags).Has(PieceFlag::TakenOver))
        return false;
    const std::optional<DiacriticFlags> pair = FindPairFlags(wide, narrow);
    if (!pair || narrow.To().Cut().Compare(wide.To().Cut()) == CutOrder::Right || MayHaveForeignTop(wide, narrow))
        return false;
    if ((pair->Has(ItalicOnly) && !wide.ParamsFlags().Has(LineType::Italic)) ||
        (pair->Has(OnlyIfWellRead) && !IsWellRead(wide.result[0])))
        return false;
    return CExtraPartTest(wide, narrow, *pair).Passes();
}

/// Behind a cut through ink, what looks like an accent may be a bit of the neighbour, unless it was read as one.
bool DeservesLift(const CImageRecognizer& wide, const CImageRecognizer& narrow) {
    const Grapheme accented = CaseClass(wide.BestGrapheme());
    if (wide.Target() != narrow.Target() || !wide.VertexAtLeft().CrossesInk() ||
        GetGridAccentTable().GetBase(accented) != CaseClass(narrow.BestGrapheme()))
        return true;
    return std::ranges::any_of(wide.result, [&](const CRecVariant& reading) {
        return reading.grapheme == accented && reading.Has(RVF_Accent) && reading.weight > wide.BestWeight() - 5;
    });
}

/// The readings of a wide piece that gain from the pieces inside it.
struct CLift {
    std::bitset<CRecResult::MaxCount> readings;
    int weight = 0;

    void Learn(const CImageRecognizer& wide, const CImageRecognizer& narrow) {
        weight = std::max(weight, narrow.BestWeight());
        readings.set(0);
        for (int i = 1; i < wide.result.Count(); ++i)
            if (!wide.result[i].IsShifted() &&
                GetDiacriticTable().FindPair(wide.result[i].grapheme, ContainedGrapheme(narrow)))
                readings.set(i);
    }

    void ApplyTo(CImageRecognizer& wide) const {
        const int gain = weight - wide.BestWeight();
        if (readings.none() || gain <= 0)
            return;
        CRecVariantList list;
        list.AssignFrom(wide.result);
        for (int i = 0; i < list.Count(); ++i)
            if (readings[i])
                list[i].weight = static_cast<int16_t>(list[i].weight + gain);
        if (const int lifted = static_cast<int>(readings.count()); lifted >= 2 && lifted < list.Count())
            list.Sort();
        wide.result.AssignFrom(list);
        wide.flags.Set(PieceFlag::LiftedByPart);
    }
};

}  // namespace

void ApplyDiacriticOverlaps(const CImageSplitter& splitter) {
    Cvx::CFastArray<CImageRecognizer*, 16> contained;
    for (CImageRecognizer& wide : splitter.Pieces()) {
        if (!MayContainOthers(wide))
            continue;
        CLift lift;
        for (const CImageSplitter& inside : CVertexRange<CImageSplitter>(wide.Owner(), wide.Target())) {
            for (CImageRecognizer& narrow : inside.Pieces()) {
                if (!Contains(wide, narrow))
                    continue;
                if (IsUserGrapheme(wide.BestGrapheme())) {
                    narrow.result.AddToWeights(std::min(0, wide.BestWeight() - narrow.BestWeight() - 5));
                    continue;
                }
                if (std::ranges::find(contained, &narrow) == contained.end())
                    contained.push_back(&narrow);
                if (DeservesLift(wide, narrow))
                    lift.Learn(wide, narrow);
            }
        }
        lift.ApplyTo(wide);
    }
    for (CImageRecognizer* narrow : contained)
        narrow->result.AddToWeights(-3);
}

}  // namespace Draveth
