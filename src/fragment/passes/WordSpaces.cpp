#include "fragment/passes/WordSpaces.h"

#include "grapheme/GraphemeSpacing.h"
#include "grapheme/StandardGraphemeSets.h"
#include "line/gaps/GapKinds.h"

namespace Draveth {
namespace {

CReadPiece BestReadingOf(const CImageRecognizer& piece) {
    return {piece, piece.BestGrapheme()};
}

int WhiteBetween(const CImageRecognizer& left, const CImageRecognizer& right) {
    return right.Rect().left - left.Rect().right;
}

/// A period, comma or dash that stands clear takes the space after it, and an unsure one before it is dropped.
void MarkAfterPunctuation(const CImageRecognizer& piece) {
    using enum SplitterFlag;
    CImageSplitter& before = piece.From();
    CImageSplitter& after = piece.To();
    const bool isDash = piece.BestGrapheme() == GraphemeDash;
    if (after.IsEnd() || (!isDash && (piece.TouchesInkCut() || !PeriodCommaDashGraphemes.Has(piece.BestGrapheme()))))
        return;
    const int height = piece.LetterHeight();
    const bool fillsCell = before.GetCutKind() == DivisionKind::Fixed && after.GetCutKind() == DivisionKind::Fixed &&
                           4 * (after.LeftEdge() - before.RightEdge()) >= height;
    const bool standsClear = 5 * before.WhiteWidth() >= height && 5 * after.WhiteWidth() >= height;
    const bool hadSpace = after.flags.Has(SpaceMark);
    if (!isDash && !fillsCell && !standsClear && !hadSpace && !before.flags.Has(SpaceMark))
        return;

    const bool sure = fillsCell || !hadSpace;
    if (isDash || (hadSpace && after.WhiteWidth() >= std::max(height / 2, before.WhiteWidth() * 5 / 2)))
        after.SetStrongSpaceMark(sure);
    else
        after.SetSpaceMark(sure);
    if (before.flags.Has(SpaceMark) && !before.flags.HasAny({StrongSpaceMark, SpaceSure}))
        before.ClearSpaceMarks();
}

// The widths of the spaces of a path, for the search for letter spacing.
using CSpaceWidths = Cvx::CFastArray<int, 64>;
constexpr int NoSpace = INT16_MIN;
constexpr int StrongSpace = INT16_MAX;

/// Whether the spaces [first, end) are too many in a row to stand between words. The last width is a sentinel.
bool IsCrowded(int first, int end, int widthCount) {
    const int length = end - first;
    return length >= 4 || (length == 3 && (first == 0 || end == widthCount - 1)) || (length == 2 && widthCount == 3);
}

}  // namespace

int SpaceAllowance(Grapheme left, Grapheme right, int leftWidth, int rightWidth, bool italic) {
    const CGraphemeSpacing* leftSpacing = FindGraphemeSpacing(left, italic);
    const CGraphemeSpacing* rightSpacing = FindGraphemeSpacing(right, italic);
    const int fromLeft = leftSpacing ? leftSpacing->rightReach * leftWidth : 0;
    const int fromRight = rightSpacing ? rightSpacing->leftReach * rightWidth : 0;
    // Overhangs at the same height cannot both use the gap.
    const bool compete = leftSpacing && rightSpacing && leftSpacing->group == rightSpacing->group &&
                         leftSpacing->rightReach >= 0 && rightSpacing->leftReach >= 0;
    return std::max(Cvx::RoundDiv(compete ? std::max(fromLeft, fromRight) : fromLeft + fromRight, 100), 0);
}

int WordGapAllowance(Grapheme left, Grapheme right, int leftWidth, int rightWidth, bool italic) {
    const CGraphemeSpacing* leftSpacing = FindGraphemeSpacing(left, italic);
    const CGraphemeSpacing* rightSpacing = FindGraphemeSpacing(right, italic);
    if (leftSpacing && rightSpacing) {
        const int fromLeft = leftSpacing->rightReach * leftWidth, fromRight = rightSpacing->leftReach * rightWidth;
        if (leftSpacing->group == rightSpacing->group)
            return std::max(Cvx::RoundDiv(std::max(fromLeft, fromRight), 100), 0);
        // Reading taken for two spacings of different kinds, for which no rule of their own is given: overhangs at
        // different heights both use the gap, so their reaches add up, as when the spaces were marked.
        return SpaceAllowance(left, right, leftWidth, rightWidth, italic);
    }
    if (!leftSpacing && !rightSpacing)
        return 0;
    const int reach = leftSpacing ? leftSpacing->rightReach * leftWidth : rightSpacing->leftReach * rightWidth;
    const int allowance = Cvx::RoundDiv(reach, 100);
    return allowance < 0 ? allowance / 2 : allowance;
}

CSpaceMarker::CSpaceMarker(const CLineFragment& fragment)
    : fragment(fragment), path(fragment.BestPath()), line(fragment.Line()) {}

int CSpaceMarker::Allowance(const CReadPiece& left, const CReadPiece& right) const {
    return SpaceAllowance(left.grapheme, right.grapheme, left.piece.Width(), right.piece.Width(),
                          fragment.LineKinds().Has(LineType::Italic));
}

int CSpaceMarker::ApparentGap(const CReadPiece& left, const CReadPiece& right) const {
    return WhiteBetween(left.piece, right.piece) + Allowance(left, right);
}

void CSpaceMarker::MarkSpaces() const {
    if (path.empty())
        return;
    const bool hasFixedSpaces = line.Description().flags.Has(LineFlag::SingleWord);
    if (!hasFixedSpaces)
        MarkWideGaps();
    for (const CImageRecognizer* piece : path)
        MarkAfterPunctuation(*piece);
    // E-13B print sets each sign against the right edge of its cell, so the white before a narrow digit is wide by
    // design and says nothing about words; that line's spaces follow from its height alone. Left to the check of the
    // gaps beside it, that white splits the figures of a cheque: "⑇00000 10000⑇" for an amount, "09191618 7" for a
    // routing number. On 1,360 lines of real cheques the check would put 279 more blanks between two digits (641
    // for 362) and change no letter; the rendered cheque's errors would go from 0 to 3.9%.
    const bool isRightRegistered = fragment.LineKinds().Has(LineType::E13b);
    if (!hasFixedSpaces && line.GetSlant() == 0 && !isRightRegistered)
        for (size_t i = path.size() - 1; i > 0; --i)
            PairSpaceCheck(*path[i - 1], *path[i]);
    RemoveCrowdedSpaces();
    if (path.front()->flags.Has(PieceFlag::DropCapital)) {
        CImageSplitter& afterCapital = path.front()->To();
        afterCapital.ClearSpaceMarks();
        afterCapital.flags.Set(SplitterFlag::SpaceMark, !hasFixedSpaces);
    }
}

void CSpaceMarker::MarkWideGaps() const {
    MeasureOuterGap(path.front()->From());
    for (size_t i = 1; i < path.size(); ++i) {
        const CImageRecognizer &left = *path[i - 1], &right = *path[i];
        CVX_ASSERT(left.Target() == right.Owner());
        // A cut with a piece leaving it is never an end vertex, so neither here nor in the pair check is that asked.
        CImageSplitter& between = left.To();
        if (between.CrossesInk())
            continue;
        between.gapWidth = WhiteBetween(left, right);
        const int width = ApparentGap(BestReadingOf(left), BestReadingOf(right));
        if (width > fragment.SpaceLimits().ordinary && HasMark(GapAt(between), GapMark::AllowsSpace))
            between.SetSpaceMark(false);
        if (width > fragment.SpaceLimits().strong && HasMark(GapAt(between), GapMark::AllowsStrongSpace))
            between.SetStrongSpaceMark(false);
    }
    MeasureOuterGap(path.back()->To());
}

void CSpaceMarker::MeasureOuterGap(CImageSplitter& splitter) const {
    if (!splitter.CrossesInk())
        splitter.gapWidth = GapAt(splitter).end - GapAt(splitter).start;
}

void CSpaceMarker::PairSpaceCheck(const CImageRecognizer& left, const CImageRecognizer& right) const {
    CImageSplitter& between = right.From();
    if (between.GetCutKind() == DivisionKind::Clean && HasMark(GapAt(between), GapMark::AllowsSpace) &&
        StandsOutFromNeighbours(left, right, between.Span() + Allowance(BestReadingOf(left), BestReadingOf(right))))
        between.SetSpaceMark(false);
}

// A gap too narrow for the limits is still a space when the gaps on either side of it are much narrower.
bool CSpaceMarker::StandsOutFromNeighbours(const CImageRecognizer& left, const CImageRecognizer& right,
                                           int width) const {
    const auto channelAt = [&](const CImageSplitter& cut) { return cut.CrossesInk() ? 0 : int{GapAt(cut).width}; };
    const int height = line.Height();
    const int channel = GapAt(right.From()).width;
    const int neighbourChannel = std::max({channelAt(left.From()), channelAt(right.To()), 1});
    const int neighbourSpan = std::max({left.From().Span(), right.To().Span(), 1});
    if (channel >= height || width < 2 * neighbourSpan)
        return false;

    const bool isNearAverage = 2 * channel >= line.AverageSpace();
    if (isNearAverage && channel >= 2 * neighbourChannel && width >= (height + 2) / 4)
        return true;
    return width >= (height + 3) / 6 &&
           ((isNearAverage && channel >= 3 * neighbourChannel) || channel > fragment.SpaceLimits().ordinary);
}

// Many spaces in a row are more likely letter spacing than words, so the narrowest go.
void CSpaceMarker::RemoveCrowdedSpaces() const {
    CSpaceWidths widths(static_cast<int>(path.size()), NoSpace);
    for (int i = 0; i + 1 < widths.size(); ++i) {
        const auto marks = path[i]->To().flags;
        if (marks.Has(SplitterFlag::StrongSpaceMark))
            widths[i] = StrongSpace;
        else if (marks.Has(SplitterFlag::SpaceMark))
            widths[i] = ApparentGap(BestReadingOf(*path[i]), BestReadingOf(*path[i + 1]));
    }
    const auto removeAllOf = [&](int width) {
        for (int i = 0; i < widths.size(); ++i) {
            if (widths[i] == width) {
                widths[i] = NoSpace;
                path[i]->To().ClearSpaceMarks();
            }
        }
    };
    for (bool removed = true; std::exchange(removed, false);) {
        for (int first = 0, end = 0; first < widths.size(); first = end + 1) {
            int narrowest = StrongSpace;
            for (end = first; widths[end] != NoSpace; ++end)
                narrowest = std::min(narrowest, widths[end]);
            if (narrowest < StrongSpace && IsCrowded(first, end, widths.size())) {
                removeAllOf(narrowest);
                removed = true;
            }
        }
    }
}

bool CSpaceMarker::CanBeSpace(const CReadPiece& left, const CReadPiece& right) const {
    if (PeriodCommaDashGraphemes.Has(left.grapheme) || left.piece.flags.Has(PieceFlag::DropCapital) ||
        !left.piece.HasImage() || !right.piece.HasImage())
        return true;
    const int width = ApparentGap(left, right);
    if (width > fragment.SpaceLimits().ordinary)
        return true;
    CVX_ASSERT(left.piece.Target() == right.piece.Owner());
    return StandsOutFromNeighbours(left.piece, right.piece, width);
}

}  // namespace Draveth
