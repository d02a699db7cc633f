/*
 * Erases an underline, or a stroke through the letters, from one part of a fragment and makes a
 * line of what remains. The finder's strokes are judged together, their spans are filed in the new
 * line as strike-throughs, underlines or stray strokes, and the underlines are then tidied. The
 * length test must come last, because it asks whether any underline survived the tidying. The
 * fields carry the outcome from one part to the next, and the confirmation weighs them against how
 * well the text was read.
 */
#include "fragment/hypotheses/underline/UnderlineHypothesis.h"

#include "fragment/FragmentServices.h"
#include "fragment/hypotheses/underline/UnderlineFinder.h"
#include "line/LineFactory.h"

#include <algorithm>

namespace Draveth {
namespace {

using CSpans = std::vector<CErasedSpan>;

/// Whether the strokes under the letters are an underline, and not a rule of a table or a form.
bool CheckErasure(const CQueuedInterval& part, const CUnderlineFinder& finder, std::span<const CErasedStroke> strokes,
                  const CLine& cleaned) {
    const CLine& line = *part.line;
    const CLineFlags flags = line.Description().flags;
    // On the edge of the block this answer is final: a single stroke whose band stops short of the
    // image's height refuses the underline, however thick the strokes are.
    if (flags.Has(LineFlag::LastInBlock) && finder.ReachesLastRow())
        return !flags.Has(LineFlag::Photographed) && std::ranges::all_of(strokes, [&](const CErasedStroke& stroke) {
            return stroke.band.bottom >= line.Image().Height();
        });

    int erasedWidth = 0;
    bool isThick = false;
    for (const CErasedStroke& stroke : strokes) {
        for (const CErasedSpan& span : stroke.spans) {
            // The mean thickness, kept as an exact fraction: a removed height of 250 over 100
            // columns is 2.5, which counts as thick at the base line if the letters' strokes are
            // narrower than 7.5.
            const Cvx::rational thickness(span.removedHeight, span.Width());
            erasedWidth += span.Width();
            isThick |= stroke.position == StrokePosition::AtBaseLine && 3 * thickness > cleaned.StrokeWidth();
            isThick |= stroke.position == StrokePosition::BelowAllInk && 10 * thickness > line.Height();
        }
    }
    const int lineWidth = line.Image().Width();
    return isThick || 4 * erasedWidth <= 3 * lineWidth || cleaned.Image().Width() != lineWidth;
}

/// Unites spans that overlap. Kept in column order though bridged strokes come first: the adjustment's neighbours.
void AddSpan(CSpans& spans, CErasedSpan added) {
    // Finds the first span that ends beyond the new one's start, so spans that merely touch stay
    // apart. With 10-20 and 30-40 in the list, adding 15-35 leaves the single span 10-40 with all
    // three removed heights summed.
    const auto first = std::ranges::upper_bound(spans, added.left, {}, &CErasedSpan::right);
    auto end = first;
    for (; end != spans.end() && end->left < added.right; ++end)
        added = {std::min(added.left, end->left), std::max(added.right, end->right),
                 added.removedHeight + end->removedHeight};
    spans.insert(spans.erase(first, end), added);
}

void AddSpans(CLine& line, std::span<const CErasedStroke> strokes, bool isUnderline) {
    CErasedSpans& lists = line.ErasedSpans();
    // The lists hold columns shifted by the line's origin, and the whole-part span made later
    // starts from the same origin.
    const int origin = line.Description().origin.x;
    for (const CErasedStroke& stroke : strokes) {
        if (stroke.position > StrokePosition::AcrossLetters)
            continue;
        CSpans& spans = stroke.position == StrokePosition::AcrossLetters ? lists.strikeThroughs
                        : isUnderline                                    ? lists.underlines
                                                                         : lists.stray;
        for (const CErasedSpan& span : stroke.spans)
            AddSpan(spans, {origin + span.left, origin + span.right, span.removedHeight});
    }
}

/// A stroke on the edge of the block is an underline only if it runs under the whole part.
void KeepIfWhole(CSpans& spans, int left, int width) {
    int covered = 0, removedHeight = 0;
    for (const CErasedSpan& span : std::exchange(spans, {})) {
        covered += span.Width();
        removedHeight += span.removedHeight;
    }
    // The list is empty by now, so at 90% or less nothing remains: a part 200 wide needs 181
    // covered columns.
    if (10 * covered > 9 * width)
        spans.push_back({left, left + width, removedHeight});
}

void RemoveLoneShortSpans(CSpans& spans, int minWidth) {
    const auto isLoneBeside = [&](size_t index, size_t neighbour) {
        if (neighbour >= spans.size())
            return spans[index].Width() < minWidth;
        // With a minimum of 60 and a neighbour 80 wide the limit is 20: a short span 21 columns
        // away is lone, one 20 away is not.
        const int gap = spans[std::max(index, neighbour)].left - spans[std::min(index, neighbour)].right;
        return spans[index].Width() < minWidth && gap > std::min(minWidth / 2, spans[neighbour].Width() / 4);
    };
    // Going backwards keeps the indices still to come valid after an erasure. The first span is
    // left for later, as it has no left neighbour to index.
    for (size_t i = spans.size(); i-- > 1;)
        if (isLoneBeside(i, i - 1) && isLoneBeside(i, i + 1))
            spans.erase(spans.begin() + static_cast<ptrdiff_t>(i));
    if (spans.size() >= 2 && isLoneBeside(0, 1))
        spans.erase(spans.begin());
    if (spans.size() == 1 && spans.front().Width() < minWidth)
        spans.clear();
}

void AdjustSpans(CLine& line, const CUnderlineFinder& finder, int partWidth) {
    CSpans& underlines = line.ErasedSpans().underlines;
    if (line.Description().flags.Has(LineFlag::LastInBlock) && finder.ReachesLastRow())
        KeepIfWhole(underlines, line.Description().origin.x, partWidth);
    else
        RemoveLoneShortSpans(underlines, std::min(2 * partWidth / 3, 3 * line.Height()));
}

bool IsLongEnough(int length, const CLine& line, int partWidth) {
    const int height = line.Height();
    // At height 40 the length must exceed 200, or 120 if an underline was kept; a part 600 wide
    // then needs 480.
    if (length <= (line.ErasedSpans().underlines.empty() ? 5 : 3) * height)
        return false;
    // Truncated, as two thirds of the part's width are above; only the test on the block's edge is exact.
    return length >= 9 * partWidth / 10 || length >= 12 * height;
}

}  // namespace

bool CUnderlineHypothesis::IsConfirmed() const {
    const bool isReadWell = summary.letterCount >= 3 && summary.quality >= 50 && summary.secondScore >= 30 &&
                            HasAny({ContextFlag::AllConfirmed, ContextFlag::AllNumbers});
    return !noPositionFlags && (underlineConfirmed || isReadWell);
}

Cvx::CPtr<CLine> CUnderlineHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    const CLineDescription& description = part.line->Description();
    CUnderlineFinder finder(part.image, description.height, description.baseLine - part.offset.y, description.scale);
    // A part without strokes leaves the fields as earlier parts set them.
    if (!finder.Find())
        return nullptr;
    underlineFound = true;
    noPositionFlags = !finder.TouchesBaseLine() && !finder.CrossesLetters();

    CLineSource source = part.DeriveSource(finder.Image(), part.offset);
    if (finder.TouchesBaseLine())
        source.type.Set(LineType::Underlined);
    if (finder.CrossesLetters())
        source.type.Set(LineType::StruckThrough);
    const Cvx::CPtr<CLine> line = CreateLine(std::move(source));

    std::vector<CErasedStroke> strokes;
    for (int k = 0; k < finder.EraseRecordCount(); ++k)
        strokes.push_back(finder.ReadEraseRecord(k));
    const int partWidth = part.Interval().Width();
    AddSpans(*line, strokes, CheckErasure(part, finder, strokes, *line));
    AdjustSpans(*line, finder, partWidth);
    // One part that fails clears this for good.
    underlineConfirmed = underlineConfirmed && IsLongEnough(finder.TotalLength(), *line, partWidth);

    // The user must not be asked about letters that a guess has mutilated.
    return IFragmentServices::Current().IsTraining() && !IsConfirmed() ? nullptr : line;
}

}  // namespace Draveth
