/*
 * Turns a client's block into the region and line records that extraction works from. The
 * constructor takes the drop capitals out of the region, makes a record for each line, then marks
 * it with the crossing rules and the cuts; vertical rules may also widen the region. All this
 * stays in page coordinates until extraction, which shifts a copy of the records to the region's
 * corner. The block is held by reference and must outlive the recognizer.
 */
#include "engine/page/BlockRecognizer.h"

#include <algorithm>

#include "engine/extraction/LineExtractor.h"
#include "engine/page/TextStyle.h"

namespace Draveth {
namespace {

using Cvx::CRect;
using CRects = std::span<const CRect>;

/// Rules are taken to be this much thicker on each side than the client found them.
constexpr int RuleMargin = 2;

// Stays empty if no rectangle meets the band.
CRect BandBounds(CRects rects, const CRect& band) {
    CRect bounds;
    for (const CRect& rect : rects)
        bounds = bounds.Union(rect.Intersection(band));
    return bounds;
}

/// The bounding rectangle of what lies in the rows [top, bottom).
CRect BandBounds(CRects rects, int top, int bottom) {
    return BandBounds(rects, {0, top, MaxBlockImageSize, bottom});
}

/// The outline of a block, against which its rules are measured.
struct CBlockShape {
    // Must be declared before `box`, which is computed from it: members are initialised in the
    // order of their declaration.
    std::vector<CRect> rects;
    CRect box;
    BlockKind kind;

    explicit CBlockShape(const IRecognizerBlock& block)
        : rects(block.GetRegion().GetRects()), box(Cvx::UnionOfRects(rects)), kind(block.GetKind()) {}

    /// The block's extent in the rows of the line's small letters.
    CRect Body(const CLineRecord& line) const { return BandBounds(rects, line.upperLine, line.baseLine); }
};

/// The lines' rows count from the top of the region, so a drop capital leaves the first and the last row in place.
Cvx::CPtr<IRegion> WithoutDropCaps(const IRegion& block, const IRegion& dropCaps) {
    const auto without = [&](const IRegion& part) {
        Cvx::CPtr<IRegion> rest = block.Clone();
        rest->ExcludeRegion(part);
        return rest;
    };
    if (dropCaps.IsEmpty())
        return block.Clone();

    const CRect box = block.GetBoundingRect();
    // A trial removal shows whether the capitals hold all of the block's first or last row. If a
    // block has rows 100 to 500 and a capital fills its whole width down to row 180, the rest
    // would begin at 180, so row 100 is kept out of the removal and the region still begins at
    // 100. If nothing would remain, both rows are kept.
    const CRect restBox = without(dropCaps)->GetBoundingRect();
    const Cvx::CPtr<IRegion> removed = dropCaps.Clone();
    if (restBox.IsEmpty() || restBox.top != box.top)
        removed->ExcludeRect({box.left, box.top, box.right, box.top + 1});
    if (restBox.IsEmpty() || restBox.bottom != box.bottom)
        removed->ExcludeRect({box.left, box.bottom - 1, box.right, box.bottom});

    Cvx::CPtr<IRegion> region = without(*removed);
    const CRect result = region->GetBoundingRect();
    CVX_ASSERT(!result.IsEmpty() && result.top == box.top && result.bottom == box.bottom);
    return region;
}

// Left and right come from the block's outline within the line's full rows, so a block of uneven
// width gives its lines different extents.
CLineRecord MakeLineRecord(const IBlockLine& line, const CBlockShape& shape) {
    CLineRecord record(line.GetBase(), line.GetUpper(), line.GetLowerBound(), line.GetUpperBound());
    const CRect extent = BandBounds(shape.rects, record.upperBound, record.lowerBound);
    record.left = extent.left;
    record.right = extent.right;
    return record;
}

// The lesser of overlap and thickness must exceed a third of the small letters' height in a table
// cell, two thirds elsewhere. With letters in rows 100 to 130, a rule 12 thick that covers them
// crosses a cell's line (12 > 10) but not a form field's (12 <= 20). It must also cover a tenth of
// the body's width.
bool Crosses(const CRect& rule, int thickness, const CLineRecord& line, const CBlockShape& shape) {
    const int third = (line.baseLine - line.upperLine) / 3;
    const int overlap = std::min(line.baseLine, rule.bottom) - std::max(line.upperLine, rule.top);
    if (std::min(overlap, thickness) <= (shape.kind == BlockKind::TableCell ? third : 2 * third))
        return false;
    const CRect body = shape.Body(line);
    const CRect crossing = rule.Intersection(body);
    return !crossing.IsEmpty() && crossing.Width() >= body.Width() / 10;
}

// Columns stay those of the page, but rows count from the line's upper bound and are held within
// the line: for a line in rows 90 to 140, a rule in rows 85 to 95 gives rows 0 to 5. An end within
// half the letter height of the block's edge is drawn out to that edge.
void AddIntrusion(const CRect& rule, CLineRecord& line, const CRect& box) {
    const int reach = (line.baseLine - line.upperLine) / 2;
    const auto lineRow = [&](int row) { return std::max(0, std::min(row, line.lowerBound) - line.upperBound); };
    const CRect part{rule.left - box.left <= reach ? box.left : rule.left, lineRow(rule.top),
                     box.right - rule.right <= reach ? box.right : rule.right, lineRow(rule.bottom)};
    // An empty intrusion still tells by its rows where the line ends, and a union with nothing would lose them.
    if (part.IsEmpty())
        return;

    // A rule that covers the middle belongs to neither side and leaves no intrusion.
    const int middle = (line.upperLine + line.baseLine) / 2;
    if (rule.bottom < middle && rule.bottom > line.upperBound)
        line.upperIntrusion = line.upperIntrusion.Union(part);
    else if (rule.top < line.lowerBound && rule.top > middle)
        line.lowerIntrusion = line.lowerIntrusion.Union(part);
}

void ApplyCrossingObjects(const IRecognizerBlock& block, const CBlockShape& shape, std::span<CLineRecord> lines) {
    if (shape.kind != BlockKind::TableCell && shape.kind != BlockKind::FormField)
        return;
    for (const ICrossingObject& object : block.GetCrossingObjects()) {
        const CRect inside = BandBounds(object.GetRegion().GetRects(), shape.box);
        if (inside.IsEmpty())
            continue;
        // The margin widens the rows alone, and after clipping, so the rule may reach two rows
        // beyond the box. The thickness compared in `Crosses` remains the client's.
        const CRect rule = inside.Inflated(0, RuleMargin);
        for (CLineRecord& line : lines) {
            if (Crosses(rule, object.GetThickness(), line, shape))
                line.crossed = true;
            else
                AddIntrusion(rule, line, shape.box);
        }
    }
}

/// A rule that is read whole is found more surely than one that the block's edge has sliced.
void AddOverhangs(CRects rule, const CBlockShape& shape, IRegion& region) {
    // Adds what sticks out at the side of a rectangle: for one that begins at column 100 and a
    // rule from 95 to 103, columns 95 to 100. Only shared rows are added, so the region's top,
    // from which line rows are counted, does not move.
    for (const CRect& inner : shape.rects) {
        for (const CRect& part : rule) {
            const int top = std::max(inner.top, part.top);
            const int bottom = std::min(inner.bottom, part.bottom);
            if (top >= bottom)
                continue;
            if (part.left < inner.left && inner.left <= part.right)
                region.AddRect({part.left, top, inner.left, bottom});
            else if (part.left < inner.right && inner.right <= part.right)
                region.AddRect({inner.right, top, part.right, bottom});
        }
    }
}

// A rule flush with the top or bottom of a rectangle that extends past it on both sides does not
// count, since it may go on beyond that edge.
bool LiesWithinLine(const CRect& rule, const CLineRecord& line, const CBlockShape& shape) {
    const auto isFlush = [&](const CRect& rect) {
        return rect.left < rule.left && rule.right < rect.right && (rect.top == rule.top || rect.bottom == rule.bottom);
    };
    return rule.top >= line.upperBound && rule.bottom <= line.lowerBound &&
           std::ranges::none_of(shape.rects, isFlush) && shape.kind != BlockKind::TableCell;
}

// For a body from 100 to 500 and thickness 8, a cut from 105 to 113 is at the left end and one
// from 120 to 128 is inside. The left is tested first, so it wins in a body so narrow that both
// tests hold. The second half of each test keeps a cut wholly beside the body from counting as at
// that end.
LineCutKind KindOfCut(const CRect& cut, int thickness, const CRect& body) {
    if (cut.left - body.left < thickness && cut.right > body.left)
        return LineCutKind::AtLeftEnd;
    if (body.right - cut.right < thickness && cut.left < body.right)
        return LineCutKind::AtRightEnd;
    return LineCutKind::Inside;
}

void AddCut(CRects rule, int thickness, CLineRecord& line, const CBlockShape& shape) {
    const CRect part = BandBounds(rule, line.upperBound, line.lowerBound);
    // A rule that reaches only the space above or below the small letters does not cut the line.
    if (part.IsEmpty() || part.top > line.baseLine || part.bottom < line.upperLine)
        return;
    // Widened before the test against the box, so a rule just outside still cuts: with the box
    // beginning at 100, a rule from 97 to 99 becomes 95 to 101.
    const CRect cut = part.Inflated(RuleMargin, 0);
    // The whole rule is passed here, not `part`, which is already clipped to the line and would
    // always seem to lie within its rows.
    if (cut.Intersects(shape.box))
        line.cuts.push_back({cut.left, cut.right, thickness, LiesWithinLine(Cvx::UnionOfRects(rule), line, shape),
                             KindOfCut(cut, thickness, shape.Body(line))});
}

void MoveOrigin(CLineRecord& line, int x, int y) {
    for (CLineCut& cut : line.cuts) {
        cut.left -= x;
        cut.right -= x;
    }
    // Intrusions shift in x only, for their rows already count from the line's upper bound.
    line.upperIntrusion = line.upperIntrusion.Shifted(-x, 0);
    line.lowerIntrusion = line.lowerIntrusion.Shifted(-x, 0);
    line.left -= x;
    line.right -= x;
    for (int* row : {&line.upperBound, &line.upperLine, &line.baseLine, &line.lowerBound})
        *row -= y;
}

}  // namespace

CBlockRecognizer::CBlockRecognizer(const CPageBlock& block, const IRegion& dropCaps)
    : block(block), lineType(TextStyleToFlags(block.params->GetTextType(), block.client->GetKind())) {
    if (block.params->GetLanguage()->GetFlags().Has(TextLanguageFlag::ExtraSuperscriptSigns))
        lineType.Set(LineType::LanguageOption);
    CVX_ASSERT(block.LineCount() > 0);
    region = WithoutDropCaps(block.client->GetRegion(), dropCaps);

    // Measured on the client's full region, not on `region`, so line extents and body widths still
    // include the drop capitals.
    const CBlockShape shape(*block.client);
    for (const IBlockLine& line : block.client->GetLines())
        lines.push_back(MakeLineRecord(line, shape));
    ApplyCrossingObjects(*block.client, shape, lines);

    for (const ICuttingObject& object : block.client->GetCuttingObjects()) {
        if (object.GetType() == CuttingObjectType::Dotted && object.GetThickness() > 1)
            continue;
        const std::vector<CRect> rule = object.GetRegion().GetRects();
        if (!lineType.HasAny(RuledBlockTypes))
            AddOverhangs(rule, shape, *region);
        for (CLineRecord& line : lines)
            AddCut(rule, object.GetThickness(), line, shape);
    }
}

void CBlockRecognizer::ExtractLines(ILineSink& sink) const {
    // Taken after the overhangs were added, so the origin may lie left of the client's block: with
    // a rule added from column 95, a line that begins at 100 begins at 5 here.
    const CRect box = region->GetBoundingRect();
    // A copy, so `Lines` stays in page coordinates and a second extraction does not shift the
    // records twice.
    std::vector<CLineRecord> localLines = lines;
    for (CLineRecord& line : localLines)
        MoveOrigin(line, box.left, box.top);

    const bool wantGray = !block.params->GetFlags().HasAny({ParamsFlag::Fast, ParamsFlag::Fastest});
    CLineExtractor extractor(localLines, lineType, &sink);
    extractor.Extract(block.client->GetImage(), *region, block.client->GetReadContext(), wantGray);
}

// Needs no recognizer and no drop capital region, so the search for drop capitals can ask it
// before either exists. The index counts from 0 within the block.
bool IsLineCrossed(const IRecognizerBlock& block, int lineIndex) {
    const CBlockShape shape(block);
    CLineRecord line = MakeLineRecord(block.GetLines().GetAt(lineIndex), shape);
    ApplyCrossingObjects(block, shape, {&line, 1});
    return line.crossed;
}

}  // namespace Draveth
