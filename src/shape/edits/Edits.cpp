// The edits of a recognizer image that add and remove pixels.

#include "geometry/RuleCheck.h"
#include "platform/corvix/Errors.h"
#include "shape/RecognizerImage.h"
#include "shape/RuleTemporaries.h"
#include "shape/edits/PlacedImage.h"
#include "shape/parts/ImageContourPart.h"
#include "shape/sticks/BandRows.h"
#include "shape/sticks/ImageStick.h"

namespace Draveth {

namespace {

/// The band along a segment that is at least as tall as it is wide, a run in each of its rows, clipped to the frame.
CPlacedImage SteepBand(CImagePoint top, CImagePoint bottom, int width, const Cvx::CRect& frame) {
    if (top.y > bottom.y)
        std::swap(top, bottom);
    const CImageVector way = bottom - top;
    // The segment comes from a stored rule program: one too long for a row's runs fails the rule.
    Check(frame.Width() <= MaxRleSize && way.dy < MaxRleSize);
    const int halfStep = width % 2 == 0 ? way.dy / 2 : 0;
    CRLEBuilder builder(frame.Width(), 2 * (way.dy + 1));
    for (int row = 0; row <= way.dy; ++row) {
        const int middle = top.x - frame.left + (halfStep + way.dx * row) / way.dy;
        builder.AddRun(Max(middle - (width - 1) / 2, 0), Min(middle + width / 2 + 1, frame.Width()));
        builder.EndRow();
    }
    return {builder.Build(), {frame.left, top.y, frame.right, bottom.y + 1}};
}

CPlacedImage BandAlong(CImageSegment segment, int width, const Cvx::CRect& frame) {
    const auto [start, end] = segment;
    if (Abs(end.y - start.y) > Abs(end.x - start.x))
        return SteepBand(start, end, width, frame);
    return SteepBand(start.Transposed(), end.Transposed(), width, TransposedRect(frame)).Transposed();
}

/// A cut along a steep line.
struct CSplit {
    CImagePoint origin;
    double slope;      ///< columns for each row
    double halfWidth;  ///< of the band around the line, along a row
    bool keepsRight;

    CPlacedImage Apply(const CPlacedImage& source) const {
        return source.Rewritten([&](int y, CRun run, CRLEBuilder& builder) {
            const double line = origin.x + slope * (source.frame.top + y - origin.y) - source.frame.left;
            const CRun kept = Keep(run, line);
            builder.AddRun(kept.start, kept.end);
        });
    }

    /// The line's own pixel belongs to both sides.
    CRun Keep(CRun run, double line) const {
        const auto boundary = [&](double x) { return WrapAdd(RoundDouble(x), keepsRight ? 0 : 1); };
        const int cut = boundary(line);
        const int low = boundary(line - halfWidth);
        const int high = boundary(line + halfWidth);
        const CRun nothing(0, 0);
        if (run.end <= low)
            return keepsRight ? nothing : run;
        if (run.start >= high)
            return keepsRight ? run : nothing;
        // A run that gets here starts at or before the cut and ends after it, whatever the sign of the half width:
        // a negative one turns the band round (high below the cut, low above it), and a run that starts at or past
        // high was taken whole above. So each side keeps a piece of the run, and never ink from outside it.
        if (run.start <= low && run.end > high)
            return keepsRight ? CRun(cut, run.end) : CRun(run.start, cut);
        const bool stays = keepsRight ? run.start >= low && cut < run.end : run.end <= high && run.start <= cut;
        return stays ? run : nothing;
    }
};

/// Keeps the runs that meet an upright band, trimming those that reach well beyond it. Returns the widest row.
int KeepUprightBand(CPlacedImage& ink, CStickBand band) {
    const int tolerance = RoundDouble(band.bandWidth / 6 + 1.0);
    band.x -= ink.frame.left;
    band.y -= ink.frame.top;
    band.length = band.length / 6 + band.length + 2.0;

    const CBandRows spans(band);
    int widest = 0;
    int lastRow = -1;
    int rowStart = 0;
    ink = ink.Rewritten([&](int y, CRun run, CRLEBuilder& builder) {
        const CRun span = spans.Span(y);
        const int start = run.start < int64_t{span.start} - tolerance ? span.start : run.start;
        const int end = run.end > int64_t{span.end} + tolerance ? span.end : run.end;
        if (span.start >= span.end || start >= span.end || end <= span.start)
            return;
        builder.AddRun(start, end);
        if (std::exchange(lastRow, y) != y)
            rowStart = start;
        widest = Max(widest, end - rowStart);
    });
    return widest;
}

}  // namespace

CPlacedImage CRecognizerImage::Pixels() const {
    return IsEmpty() ? CPlacedImage() : CPlacedImage{descriptor.image, descriptor.rect};
}

CPlacedImage CRecognizerImage::TransposedPixels() const {
    return {TransposedImage(), TransposedRect(Pixels().frame)};
}

// Only the context's own image is locked, and only rules edit images; a rule program comes from a patterns file, so
// one that changes the protected image ends its run by name rather than by an assertion.
constexpr Cvx::CError ERR_DV_RULE_EDITS_PROTECTED_IMAGE{"ERR_DV_RULE_EDITS_PROTECTED_IMAGE"};

void CRecognizerImage::RequireUnlocked() const {
    if (isLocked)
        Cvx::GenCheck(ERR_DV_RULE_EDITS_PROTECTED_IMAGE);
}

void CRecognizerImage::Invalidate() {
    RequireUnlocked();
    CVX_ASSERT(letterHeight != NoReference);
    views = {};
    // The companion goes with the views, as the account of the edits has every edit release it; the image's own
    // account releases it only as the image goes, and the edits' account, which says what an edit drops, is followed.
    companion.Release();
    // The kept intersection goes whatever image is edited, as the image's own account of its edits has it ("every
    // edit invalidates the caches of all images' intersections, whatever image it changes"), where the operations'
    // summary keeps it until the run ends. Kept across an edit of either of its two images, or of the kept result
    // itself, it would be handed back stale: X = Intersection(a, b), then a.EraseRect(a.Rect()), and Intersection(a,
    // b) would still give X with a's old ink. An edit of another image, a difference's own new copy among them, costs
    // only a new intersection of the same ink.
    ReleaseRuleTemporaries();
}

void CRecognizerImage::SetImage(CPlacedImage pixels) {
    Invalidate();
    descriptor =
        pixels.image.IsNull() || pixels.frame.IsEmpty()
            ? CMetricImage()
            : CMetricImage::Uncropped(std::move(pixels.image), pixels.frame, baseRow - pixels.frame.top, letterHeight);
}

void CRecognizerImage::SetImageFromRows(CRLEImage rows, const Cvx::CRect& newFrame, const Cvx::CRect& oldFrame) {
    if (rows.IsNull() || newFrame.IsEmpty()) {
        SetImage({{}, newFrame});
        return;
    }
    // The rows are cut where they lie, which they can only be to a frame within their own.
    CVX_ASSERT(oldFrame.Contains(newFrame));
    if (newFrame != oldFrame) {
        CRLEImageData& data = rows.MakeUnique();
        const CRun* const first = SkipRleLines(data.Rows(), newFrame.top - oldFrame.top);
        data.width = newFrame.Width();
        data.height = newFrame.Height();
        RleRowsShift(first, data.Rows(), oldFrame.left - newFrame.left, data.height);
    }
    SetImage({std::move(rows), newFrame});
}

void CRecognizerImage::SetImageCroppedToInk(CPlacedImage pixels) {
    if (pixels.image.IsNull()) {
        SetImage(std::move(pixels));
        return;
    }
    const CInkBounds ink = pixels.image.GetInkBounds();
    const Cvx::CRect inkBox =
        ink.HasInk() ? Cvx::CRect(ink.left, ink.emptyTop, ink.right, pixels.image.Height() - ink.emptyBottom)
                           .Shifted(pixels.frame.left, pixels.frame.top)
                     : Cvx::CRect();
    SetImageFromRows(std::move(pixels.image), inkBox, pixels.frame);
}

// The canvas is handed back rather than kept aside for the edit: nothing else needs it, and it goes with the edit.
CPlacedImage CRecognizerImage::PrepareCanvas(const Cvx::CRect& rect) const {
    const CPlacedImage ink = Pixels();
    const Cvx::CRect frame = ink.frame.Union(rect);
    if (!IsEmpty() && frame == ink.frame)
        return ink;
    return Combine(ink, PixelOperation::Union, {}, frame);
}

void CRecognizerImage::Intersect(const CPlacedImage& other) {
    if (!IsEmpty())
        SetImageCroppedToInk(
            Combine(Pixels(), PixelOperation::Intersection, other, descriptor.rect.Intersection(other.frame)));
}

void CRecognizerImage::Erase(const CPlacedImage& other) {
    if (!IsEmpty())
        SetImageCroppedToInk(Combine(Pixels(), PixelOperation::Difference, other, descriptor.rect));
}

Cvx::CPtr<CRecognizerImage> CRecognizerImage::Intersection(const Cvx::CPtr<CRecognizerImage>& a,
                                                           const Cvx::CPtr<CRecognizerImage>& b) {
    if (Cvx::CPtr<CRecognizerImage> kept = LookupIntersection(*a, *b))
        return kept;
    const Cvx::CPtr<CRecognizerImage> common = a->CreateCopy();
    common->Intersect(b->Pixels());
    KeepIntersection(a, b, common);
    return common;
}

Cvx::CPtr<CRecognizerImage> CRecognizerImage::Difference(const Cvx::CPtr<CRecognizerImage>& a,
                                                         const Cvx::CPtr<CRecognizerImage>& b) {
    const Cvx::CPtr<CRecognizerImage> rest = a->CreateCopy();
    rest->Subtract(*b);
    return rest;
}

void CRecognizerImage::Subtract(const CRecognizerImage& other) {
    // Images that do not meet leave the copy as it was, which is no edit: like every edit that finds nothing to
    // change, it keeps the intersection kept aside for the rule. Where they meet, the rows are built anew and cut to
    // the box of the runs they keep, as an intersection's are, so the frame shrinks to the ink that is left.
    if (Rect().Overlaps(other.Rect()))
        Erase(other.Pixels());
}

void CRecognizerImage::DrawSegment(CImageSegment segment, CFixedNumber width) {
    const int wholeWidth = (width + 1023_fx).Raw() >> CFixedNumber::FractionBits;
    if (wholeWidth < 1 || segment.start == segment.end)
        return;
    const CPlacedImage canvas = PrepareCanvas(ExclusiveRect(segment.BoundingRect()));
    SetImage(Combine(canvas, PixelOperation::Union, BandAlong(segment, wholeWidth, canvas.frame), canvas.frame));
}

void CRecognizerImage::EraseRect(CImageRect rect) {
    if (rect.IsDefined() && !ExclusiveRect(rect).IsEmpty())
        Erase(CPlacedImage::Solid(ExclusiveRect(rect).Intersection(descriptor.rect)));
}

void CRecognizerImage::ClearRectInFrame(CImageRect rect) {
    const Cvx::CRect cleared = ExclusiveRect(rect);
    if (!rect.IsDefined() || cleared.IsEmpty())
        return;
    const CPlacedImage canvas = PrepareCanvas(cleared);
    CPlacedImage rest = Combine(canvas, PixelOperation::Difference, CPlacedImage::Solid(cleared), canvas.frame);
    SetImageFromRows(std::move(rest.image), rest.frame, rest.frame);
}

void CRecognizerImage::CropTo(CImageRect rect) {
    if (rect.IsDefined())
        Intersect(CPlacedImage::Solid(ExclusiveRect(rect).Intersection(descriptor.rect)));
}

void CRecognizerImage::EraseInsideContour(const COneContourPart& part) {
    if (part)
        Erase(CPlacedImage::InsideOf(part.Contour()));
}

void CRecognizerImage::FillInsideContour(const COneContourPart& part) {
    if (!part)
        return;
    const CPlacedImage inside = CPlacedImage::InsideOf(part.Contour());
    const CPlacedImage canvas = PrepareCanvas(inside.frame);
    SetImageCroppedToInk(Combine(canvas, PixelOperation::Union, inside, canvas.frame));
}

void CRecognizerImage::KeepInsideContour(const COneContourPart& part) {
    if (part)
        Intersect(CPlacedImage::InsideOf(part.Contour()));
}

void CRecognizerImage::SplitAlongLine(CImageLine line, int erasedSide, double halfWidth) {
    RequireUnlocked();
    if (IsEmpty())
        return;
    const int angle = NormalizeAngle360(line.direction) % 180;
    const int side = NormalizeAngle360(erasedSide);
    const double sine = SineByDegree(angle) / double{CFixedNumber::RawOne};
    const double cosine = CosineByDegree(angle) / double{CFixedNumber::RawOne};
    if (Abs(angle - 90) <= 45) {
        const CSplit split{line.origin, cosine / sine, halfWidth / sine, NormalizeAngle360(angle - side) > 180};
        SetImageCroppedToInk(split.Apply(Pixels()));
    } else {
        const int rightwards = angle < 90 ? angle : angle - 180;
        const CSplit split{line.origin.Transposed(), sine / cosine, halfWidth / (cosine < 0 ? -cosine : cosine),
                           NormalizeAngle360(rightwards - side) < 180};
        SetImageCroppedToInk(split.Apply(TransposedPixels()).Transposed());
    }
}

int CRecognizerImage::KeepStickBand(const CStickBand& band) {
    if (band.IsUndefined()) {
        SetImage({});
        return 0;
    }
    if (IsEmpty())
        return 0;
    // The fold brings the angle near level or upright only from -90 up: the division truncates, so a stick nearly
    // level but given as -170 (a rule may ask for any direction) would stay -170, be walked along its rows, and give
    // its length as its width. Brought into [0, 360) first, every way of writing a line folds alike.
    const int angle = NormalizeAngle360(band.angle);
    const int folded = angle - (angle + 90) / 180 * 180;
    const bool isFlat = folded > -45 && folded <= 45;
    CPlacedImage ink = isFlat ? TransposedPixels() : Pixels();
    const int widest = KeepUprightBand(ink, isFlat ? band.Transposed() : band);
    SetImageCroppedToInk(isFlat ? ink.Transposed() : std::move(ink));
    return widest;
}

void CRecognizerImage::KeepPixelsWhere(const IPixelRegion& region) {
    if (IsEmpty())
        return;
    const Cvx::CRect frame = descriptor.rect;
    SetImageCroppedToInk(Pixels().Rewritten([&](int y, CRun run, CRLEBuilder& builder) {
        for (int x = run.start; x < run.end; ++x) {
            if (region.Contains(CImagePoint::Make(frame.left + x, frame.top + y)))
                builder.AddRun(x, x + 1);
        }
    }));
}

}  // namespace Draveth
