#pragma once

#include "platform/corvix/Rect.h"

namespace Draveth {

/// The whole factor by which the training view shows its line: above 0 an image pixel is that many view pixels wide,
/// below 0 that many image pixels share one view pixel. The ink fills about four fifths of the view's height. Without
/// ink or without room the line is shown unscaled.
int TrainingViewScale(int inkHeight, int viewHeight);

/// Maps between the pixels of the line image and those of the view, which shows `visible` of the image, perhaps
/// mirrored so that a line read from right to left starts at the right. The scale is 0 while no line is shown, and no
/// transform may be asked of it then.
struct CViewTransform {
    int scale = 0;
    bool isMirrored = false;
    int viewWidth = 0;
    Cvx::CRect visible;

    /// A view rectangle that covers the image rectangle. Mirrored, left lies right of right; `forDrawing` then moves
    /// both one pixel left, onto the pixels that the edges name.
    Cvx::CRect ImageToView(const Cvx::CRect& image, bool forDrawing = false) const;
    Cvx::CRect ViewToImage(const Cvx::CRect& view) const;
    /// The view's size in image pixels.
    Cvx::CSize ViewSizeInImage(Cvx::CSize viewSize) const;
};

/// Places the visible area so that the selection stands near the middle and a fifth of the view stays free to its
/// right, and the ink box is centred vertically. `area` gives the size; its position is replaced.
Cvx::CRect CenterVisibleArea(Cvx::CRect area, const Cvx::CRect& selection, const Cvx::CRect& inkBox);

/// The handles of the piece's frame, as the view numbers them.
enum class TrackerHandle { TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left, Middle, None = -1 };

/// The frame round the selected piece. Its start edge (left, or right when mirrored) stays on the bound's; every edge
/// snaps to whole image pixels, `step` view pixels apart, and the piece stays at least one step wide and high.
class CLeftBoundedTracker {
public:
    CLeftBoundedTracker(const Cvx::CRect& rect, const Cvx::CRect& bound, int step, int handleSize);

    const Cvx::CRect& Rect() const { return rect; }
    void SetRect(const Cvx::CRect& r) { rect = r; }
    bool IsMirrored() const { return bound.right < bound.left; }

    /// Which handle lies under the point; the middle and the start edge's handles answer None.
    TrackerHandle HitTestHandles(Cvx::CPoint point) const;
    static bool ShowsHandle(TrackerHandle handle);
    /// The square that a handle is drawn in, just outside the frame.
    Cvx::CRect HandleRect(TrackerHandle handle) const;
    /// Moves the dragged edges of `dragged` onto the grid and into the bound.
    void AdjustRect(TrackerHandle handle, Cvx::CRect& dragged) const;
    /// A press on a handle starts a drag: from then on the handle's edges follow the pointer by as much as it moves
    /// from here, so that a press anywhere on the handle leaves the frame where it was.
    void BeginDrag(TrackerHandle handle, Cvx::CPoint point);
    void DragTo(Cvx::CPoint point);

private:
    Cvx::CRect rect;
    Cvx::CRect bound;
    int step;
    int handleSize;
    TrackerHandle dragged = TrackerHandle::None;
    Cvx::CPoint pressedAt{};
    Cvx::CRect rectAtPress;
};

}  // namespace Draveth
