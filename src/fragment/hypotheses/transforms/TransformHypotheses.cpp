#include "fragment/hypotheses/transforms/TransformHypotheses.h"

#include "image/measure/FloodingAnalyzer.h"
#include "line/LineFactory.h"
#include "line/kinds/MultiFragmentLine.h"

namespace Draveth {
namespace {

/// By how many pixels strokes are thinned or thickened.
int StrokeChange(const CQueuedInterval& part) {
    return part.line->Height() / 15;
}

/// The line made from a part's redrawn source. Like every line made from a part of another, it carries on the
/// fragment records of the part's line.
Cvx::CPtr<CLine> CreatePartLine(const CQueuedInterval& part, CLineSource source) {
    Cvx::CPtr<CLine> line = CreateLine(std::move(source));
    line->TakeOverFragmentRecords(*part.line);
    return line;
}

}  // namespace

Cvx::CPtr<CLine> CMatrixHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    if (!part.line->Description().flags.Has(LineFlag::MayBeMatrixPrint))
        return nullptr;
    CLineSource source = part.DeriveSource(part.image, part.offset);
    // The kind asked of here is the line's as it came: the flood is run first, and only the line made from its image
    // is a draft-printer line.
    const bool isKnownMatrixPrint = source.type.Has(LineType::DraftPrinter);
    CVX_ASSERT(!source.type.Has(LineType::Italic) && (isKnownMatrixPrint || !source.type.HasAny(SpecialPrintTypes)));

    if (dots == MatrixDots::Joined) {
        CLineDescription& description = source.description;
        // A draft-printer line is judged by the lower thresholds. Every part is flooded, and one whose flood fills
        // nothing, which leaves its ink as it was, gives no line. (The flooding's own account says in passing that
        // this reading floods only on a verdict above solid print; this hypothesis's account, which owns the step,
        // asks no verdict, and on every page measured the two read alike.) The flood's three terms from the
        // description are the line's height and the two of its scale. The ink widens by the flood's growth, the dot
        // gap rounded up.
        CFloodingAnalyzer flooding(part.image, description.height, description.scale, isKnownMatrixPrint);
        source.image = flooding.Run();
        if (source.image.GetInkArea() <= part.image.GetInkArea())
            return nullptr;
        description.inkGrowth += flooding.RunCount();
    }
    source.type.Set(LineType::DraftPrinter);
    return CreatePartLine(part, std::move(source));
}

Cvx::CPtr<CLine> CMirrorImageHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    CLineSource source = part.DeriveSource(part.image, part.offset);
    source.image.MirrorHorizontally();
    source.directionIndex = pass;
    return CreatePartLine(part, std::move(source));
}

Cvx::CPtr<CLine> COcrAHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    CLineSource source = part.DeriveSource(part.image, part.offset);
    CVX_ASSERT(!source.type.HasAny(SpecialPrintTypes | LineType::Italic));
    source.type.Set(LineType::OcrA);
    return CreatePartLine(part, std::move(source));
}

Cvx::CPtr<CLine> CStretchHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    return StretchPart(part, ratio);
}

Cvx::CPtr<CLine> StretchPart(const CQueuedInterval& part, Cvx::rational ratio) {
    CVX_ASSERT(ratio > 0);
    const int width = (part.image.Width() / ratio).Round();
    // The ratios that the stretch measure gives lie below 2, so even a one-column part keeps a column.
    CVX_ASSERT(width >= 1);
    // A condensed ratio widens the image up to three times: a line over 10922 columns wide on a wide page, read as
    // condensed, would pass the widest run image there is. Such a line is left as it was read.
    if (width > MaxRleSize)
        return nullptr;
    CLineSource source = part.DeriveSource(part.image, part.offset);
    source.image = part.image.StretchTo(width, part.image.Height());
    // The origin is scaled with the image, and the stretch kept, by the exact factor and not by the ratio of the
    // rounded width to the old one, so that all the parts of a fragment share the one scale that the measure gave.
    // Every column of the stretched line that leaves it goes through `CLine::PageColumn`, which undoes the stretch:
    // the pieces' boxes, the fragment's known cuts and the base-line column that the recognition state carries on.
    // A line derived from a part of it, and the word cuts of a reading in several fragments, which go back to the
    // same line, take its origin as it is, so they stay in its stretched columns; and a stretched line is read
    // plainly, without the hypotheses that would erase underlines on it.
    source.description.origin.x = (source.description.origin.x / ratio).Round();
    source.description.stretch /= ratio;
    return CreatePartLine(part, std::move(source));
}

Cvx::CPtr<CLine> CSuperBoldHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    const int change = StrokeChange(part);
    // Letters too low to thin give nothing when they come first. A later part on a line of such letters is thinned
    // by nothing, and so dropped as unchanged.
    if (change == 0 && partsTried == 0)
        return nullptr;
    partsTried += 1;
    // The thinned line's base line lies `change` rows higher, and a line needs its base line below its top row: bold
    // letters 30 rows high thin by 2, and a part whose base line lies at row 1 or 2 would make a line with its base
    // line at row -1 or 0, which the line's own assertion stops, failing the reading of the whole line (the test of
    // thinning reads such lines).
    if (part.line->Description().baseLine <= part.offset.y + change)
        return nullptr;
    int croppedLeft = 0;
    CRLEImage image = part.image.ErodeVertically(change, &croppedLeft);
    // Shrinking may leave no ink, and then the offset that it reports is no column.
    const int shrunkLeft = image && change > 0 ? image.ShrinkRunsAndCrop(change) : 0;
    if (!image || image.GetRunWordCount() == part.image.GetRunWordCount())
        return nullptr;
    croppedLeft += shrunkLeft;
    return MakePreparedLine<CMultiFragmentLine>(
        part, std::move(image), Cvx::CPoint{part.offset.x + croppedLeft, part.offset.y}, change, nullptr);
}

Cvx::CPtr<CLine> CSuperThinHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    const int change = StrokeChange(part);
    if (change == 0)
        return nullptr;
    CRLEImage image = part.image.DilateVertically(change);
    image.WidenRuns(change);
    if (image.GetRunWordCount() == part.image.GetRunWordCount())
        return nullptr;
    return MakePreparedLine<CMultiFragmentLine>(part, std::move(image), part.offset, -change, nullptr);
}

}  // namespace Draveth
