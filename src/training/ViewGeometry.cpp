/*
 * Converts between line-image coordinates and view pixels, places the visible area round the
 * selection, and moves the frame's edges during a drag. A signed scale runs through it: a positive
 * one enlarges, a negative one shrinks by its absolute value, and the conversions refuse zero. A
 * mirrored rectangle keeps its near edge in left, so left exceeds right. The view builds a tracker
 * from converted rectangles with the scale as its step, so that an enlarged frame, once dragged,
 * converts back to whole image pixels.
 */
#include "training/ViewGeometry.h"

#include <algorithm>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {
namespace {

/// `d` rounded to the nearest multiple of `step`, halves away from zero.
int SnapOffset(int d, int step) {
    // Division truncates toward zero, so half a step is added away from zero first: with step 5, 7
    // gives 5, 8 gives 10 and -8 gives -10.
    const int half = step / 2;
    return (d > 0 ? (d + half) / step : (d - half) / step) * step;
}

}  // namespace

int TrainingViewScale(int inkHeight, int viewHeight) {
    const int room = Cvx::RoundDiv(viewHeight * 4, 5);
    // A line without ink or a view not laid out yet is shown at its own size rather than stopping the dialog.
    if (inkHeight <= 0 || room <= 0)
        return 1;
    // The ink gets four fifths of the view's height. Ink 28 rows high in a view of 140 has room
    // for 112 and is shown at 4; ink of 200 in a view of 100 has room for 80 and gives -3, rounded
    // up so that it still fits.
    const int scale = room > inkHeight ? room / inkHeight : -Cvx::CeilDiv(inkHeight, room);
    CVX_ASSERT(scale != 0);
    return scale;
}

Cvx::CRect CViewTransform::ImageToView(const Cvx::CRect& image, bool forDrawing) const {
    CVX_ASSERT(scale != 0);
    Cvx::CRect view = image.Shifted(-visible.left, -visible.top);
    if (scale > 0) {
        view = {view.left * scale, view.top * scale, view.right * scale, view.bottom * scale};
    } else {
        const int reduction = -scale;
        // Rounding outward keeps partly covered pixels inside: at -3, columns 4 to 10 become 1 to
        // 4.
        view = {Cvx::FloorDiv(view.left, reduction), Cvx::FloorDiv(view.top, reduction),
                Cvx::CeilDiv(view.right, reduction), Cvx::CeilDiv(view.bottom, reduction)};
    }
    if (isMirrored) {
        // An edge at 10 in a view 100 wide mirrors to edge 90, but pixel column 10 mirrors to
        // column 89, hence the one less for drawing.
        view.left = viewWidth - view.left - (forDrawing ? 1 : 0);
        view.right = viewWidth - view.right - (forDrawing ? 1 : 0);
    }
    return view;
}

Cvx::CRect CViewTransform::ViewToImage(const Cvx::CRect& view) const {
    CVX_ASSERT(scale != 0);
    Cvx::CRect image = view;
    // Mirroring was applied last on the way to the view, so it is undone first, on edges and
    // without the drawing offset.
    if (isMirrored) {
        image.left = viewWidth - view.left;
        image.right = viewWidth - view.right;
    }
    if (scale > 0)
        image = {image.left / scale, image.top / scale, image.right / scale, image.bottom / scale};
    else
        image = {image.left * -scale, image.top * -scale, image.right * -scale, image.bottom * -scale};
    return image.Shifted(visible.left, visible.top);
}

Cvx::CSize CViewTransform::ViewSizeInImage(Cvx::CSize viewSize) const {
    CVX_ASSERT(scale != 0);
    if (scale > 0)
        return {viewSize.width / scale, viewSize.height / scale};
    return {viewSize.width * -scale, viewSize.height * -scale};
}

Cvx::CRect CenterVisibleArea(Cvx::CRect area, const Cvx::CRect& selection, const Cvx::CRect& inkBox) {
    const int width = area.Width();
    // The selection moves by whole fifths of the view, so that small drags do not shift the picture; a view narrower
    // than five pixels moves by single pixels.
    const int fifth = std::max(width / 5, 1);
    // Only the snapped width enters the centre: in a view 100 wide, selections 30 to 49 wide all
    // give 20, and the picture stays put while the far edge moves among them.
    const int centre = SnapOffset(selection.Width(), fifth) / 2;
    int shift = selection.left + centre - width / 2 - area.left;
    area = area.Shifted(shift, 0);
    // At least a fifth of the view stays free right of the selection, even if a wide selection
    // then loses its left part from sight.
    if (area.right - selection.right < fifth)
        area = area.Shifted(selection.right + fifth - area.right, 0);
    // Vertically the ink box is centred, not the selection, so dragging the top or bottom does not
    // move the picture.
    shift = (inkBox.top + inkBox.bottom) / 2 - (area.top + area.Height() / 2);
    return area.Shifted(0, shift);
}

CLeftBoundedTracker::CLeftBoundedTracker(const Cvx::CRect& rect, const Cvx::CRect& bound, int step, int handleSize)
    : rect(rect), bound(bound), step(step), handleSize(handleSize) {
    CVX_ASSERT(step > 0);
    // Both rectangles must lie on one grid of step, since AdjustRect snaps to the bound's edges
    // and relies on a whole step fitting inside it.
    const auto onGrid = [step](int length) { return length % step == 0; };
    CVX_ASSERT(onGrid(rect.left - bound.left) && onGrid(rect.right - bound.right) && onGrid(rect.top - bound.top) &&
               onGrid(rect.bottom - bound.bottom));
    CVX_ASSERT(onGrid(rect.Width()) && onGrid(rect.Height()) && onGrid(bound.Width()) && onGrid(bound.Height()));
    CVX_ASSERT(bound.top <= rect.top && rect.top < rect.bottom && rect.bottom <= bound.bottom);
    CVX_ASSERT(rect.left == bound.left);
    if (!IsMirrored())
        CVX_ASSERT(rect.left < rect.right && rect.right <= bound.right);
    else
        CVX_ASSERT(rect.left > rect.right && rect.right >= bound.right);
}

// The near edge is fixed to the bound, so the three handles that would move it are neither drawn
// nor hit.
bool CLeftBoundedTracker::ShowsHandle(TrackerHandle handle) {
    switch (handle) {
        case TrackerHandle::TopRight:
        case TrackerHandle::BottomRight:
        case TrackerHandle::Top:
        case TrackerHandle::Right:
        case TrackerHandle::Bottom:
            return true;
        default:
            return false;
    }
}

Cvx::CRect CLeftBoundedTracker::HandleRect(TrackerHandle handle) const {
    const int left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
    // Handles lie just outside the frame: with size 5 and a frame spanning columns 10 to 50, the
    // far ones cover 50 to 55, or 5 to 10 when mirrored.
    const int midX = (left + right) / 2, midY = (rect.top + rect.bottom) / 2;
    // Mirrored, the far edge is the left one on screen.
    const int farX = IsMirrored() ? left - handleSize : right;
    const int nearX = IsMirrored() ? right : left - handleSize;
    int x = 0, y = 0;
    switch (handle) {
        case TrackerHandle::TopLeft:
            x = nearX, y = rect.top - handleSize;
            break;
        case TrackerHandle::TopRight:
            x = farX, y = rect.top - handleSize;
            break;
        case TrackerHandle::BottomRight:
            x = farX, y = rect.bottom;
            break;
        case TrackerHandle::BottomLeft:
            x = nearX, y = rect.bottom;
            break;
        case TrackerHandle::Top:
            x = midX - handleSize / 2, y = rect.top - handleSize;
            break;
        case TrackerHandle::Right:
            x = farX, y = midY - handleSize / 2;
            break;
        case TrackerHandle::Bottom:
            x = midX - handleSize / 2, y = rect.bottom;
            break;
        case TrackerHandle::Left:
            x = nearX, y = midY - handleSize / 2;
            break;
        default:
            return {};
    }
    return {x, y, x + handleSize, y + handleSize};
}

TrackerHandle CLeftBoundedTracker::HitTestHandles(Cvx::CPoint point) const {
    // Handles of a small frame can overlap; the one with the lowest value then wins.
    for (int i = 0; i < 8; ++i) {
        const auto handle = static_cast<TrackerHandle>(i);
        if (ShowsHandle(handle) && HandleRect(handle).Contains(point))
            return handle;
    }
    return TrackerHandle::None;
}

void CLeftBoundedTracker::AdjustRect(TrackerHandle handle, Cvx::CRect& r) const {
    r.left = bound.left + SnapOffset(r.left - bound.left, step);
    r.right = bound.right + SnapOffset(r.right - bound.right, step);
    r.top = bound.top + SnapOffset(r.top - bound.top, step);
    r.bottom = bound.bottom + SnapOffset(r.bottom - bound.bottom, step);
    r.top = std::clamp<int>(r.top, bound.top, bound.bottom);
    r.bottom = std::clamp<int>(r.bottom, bound.top, bound.bottom);
    // An edge dragged past its opposite stops one step from it, and the edge that was not dragged
    // keeps its place: with top 20 and step 4, a bottom pulled up to 8 becomes 24.
    if (r.top >= r.bottom) {
        if (handle == TrackerHandle::Bottom || handle == TrackerHandle::BottomRight) {
            r.bottom = r.top + step;
            CVX_ASSERT(r.bottom <= bound.bottom);
        } else {
            CVX_ASSERT(handle == TrackerHandle::Top || handle == TrackerHandle::TopRight);
            r.top = r.bottom - step;
            CVX_ASSERT(r.top >= bound.top);
        }
    }
    CVX_ASSERT(r.left == bound.left);
    // The far edge stops at the bound on one side and one step from the near edge on the other, so
    // the frame keeps some width; mirrored, the comparisons turn round.
    if (!IsMirrored())
        r.right = std::max<int>(std::min<int>(r.right, bound.right), bound.left + step);
    else
        r.right = std::min<int>(std::max<int>(r.right, bound.right), bound.left - step);
}

void CLeftBoundedTracker::BeginDrag(TrackerHandle handle, Cvx::CPoint point) {
    dragged = handle;
    pressedAt = point;
    rectAtPress = rect;
}

// Moves are measured from the press, not from the last call, so snapping loses no small steps: at
// step 4, ten moves of one pixel add up to 10 and snap to 12, where snapping each alone would give
// 0. BeginDrag must therefore come first.
void CLeftBoundedTracker::DragTo(Cvx::CPoint point) {
    CVX_ASSERT(ShowsHandle(dragged));
    const int dx = point.x - pressedAt.x, dy = point.y - pressedAt.y;
    Cvx::CRect moved = rectAtPress;
    if (dragged == TrackerHandle::Top || dragged == TrackerHandle::TopRight)
        moved.top += dy;
    if (dragged == TrackerHandle::Bottom || dragged == TrackerHandle::BottomRight)
        moved.bottom += dy;
    if (dragged == TrackerHandle::Right || dragged == TrackerHandle::TopRight || dragged == TrackerHandle::BottomRight)
        moved.right += dx;
    AdjustRect(dragged, moved);
    rect = moved;
}

}  // namespace Draveth
