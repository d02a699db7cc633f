// The teach dialog's picture of the fragment: its pieces in place and the frame the user drags.

#include "training/TrainingImageView.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/corvix/Errors.h"
#include "platform/corvix/Settings.h"
#include "training/DialogExt.h"
#include "training/TeachCacheDialog.h"
#include "training/TrainingPicture.h"

namespace Draveth {
namespace {

constinit const Cvx::CCachedSetup<int> NotTrainedImageColor{"Draveth\\Training", "NotTrainedImageColor", 0xC0C0C0};
constinit const Cvx::CCachedSetup<int> TrainingTrackerHandleSize{"Draveth\\Training", "TrainingTrackerHandleSize", 5};
constinit const Cvx::CCachedSetup<int> TrainingTrackerColor{"Draveth\\Training", "TrainingTrackerColor", 0x00C000};

Cvx::CPoint ToPoint(const QPointF& p) {
    return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

/// The pointer over a handle shows which way it moves the frame's edges; a mirrored frame's far corners lie left.
Qt::CursorShape CursorOf(TrackerHandle handle, bool isMirrored) {
    switch (handle) {
        case TrackerHandle::TopRight:
            return isMirrored ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
        case TrackerHandle::BottomRight:
            return isMirrored ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
        case TrackerHandle::Top:
        case TrackerHandle::Bottom:
            return Qt::SizeVerCursor;
        case TrackerHandle::Right:
            return Qt::SizeHorCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

CTrainingImageView::CTrainingImageView(CTeachCacheDialog& owner) : QWidget(&owner), owner(owner) {
    setObjectName("3509");
    setMinimumSize(480, 140);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void CTrainingImageView::SetImage(const CRLEImage& image, int limit, int base, bool mirrored) {
    // A line is shown on a view that shows none, and so has no scale.
    CVX_ASSERT(line == nullptr && transform.scale == 0);
    line = &image;
    rightLimit = limit;
    baseline = base;
    inkBox = {};
    image.ForEachRun([&](int y, const CRun& run) {
        const Cvx::CRect r{run.start, y, run.end, y + 1};
        inkBox = inkBox.IsEmpty() ? r
                                  : Cvx::CRect(std::min(inkBox.left, r.left), std::min(inkBox.top, r.top),
                                               std::max(inkBox.right, r.right), std::max(inkBox.bottom, r.bottom));
    });
    transform.scale = TrainingViewScale(inkBox.Height(), ClientSizeOf(*this).height());
    transform.isMirrored = mirrored;
    transform.viewWidth = width();
}

void CTrainingImageView::Clear() {
    line = nullptr;
    hasPiece = false;
    picture = {};
    dragging.reset();
    isDrawn = false;
    leftCut = rightCut = {};
    piece = {};
    selection = inkBox = {};
    rightLimit = baseline = 0;
    transform = {};
    update();
}

void CTrainingImageView::SetPiece(const CGraphicBounds& left, const CGraphicBounds& right, const CMetricImage& shown,
                                  int startX) {
    CVX_ASSERT(line != nullptr && transform.scale != 0);
    leftCut = left;
    rightCut = right;
    piece = shown;
    hasPiece = true;
    isDrawn = false;
    selection = piece.rect;
    selection.left = startX;
    Render(true);
    owner.ProposeItem();
}

void CTrainingImageView::CenterOnSelection() {
    CVX_ASSERT(line != nullptr && transform.scale != 0);
    const QSize client = ClientSizeOf(*this);
    const Cvx::CSize size = transform.ViewSizeInImage({client.width(), client.height()});
    transform.visible = CenterVisibleArea({0, 0, size.width, size.height}, selection, inkBox);
}

void CTrainingImageView::Render(bool isToCenter) {
    CVX_ASSERT(line != nullptr && transform.scale != 0);
    if (isToCenter)
        CenterOnSelection();
    picture = RenderTrainingPicture(ClientSizeOf(*this), transform, *line, FromColorRef(NotTrainedImageColor), piece);
    update();
}

void CTrainingImageView::RebuildPiece(const Cvx::CRect& wanted) {
    CGraphicBounds right(rightCut.Line());
    right.AdvanceTo(wanted.right);
    // A fresh cut at the frame's edge crosses the left cut where that winds right of the edge: framed to 12, a left
    // cut at 14 in the upper rows and at 9 in the lower ones has ink between the cuts below and the cuts crossed
    // above. The splitter reads a framed piece only up to a cut that lies right of its own, row by row (and asserts
    // so), and the graph's cuts only move right, so that frame could be neither read nor taught. So in each row the
    // right cut keeps to the left one where it would lie left of it.
    right.MaxWith(leftCut.Cut());
    rightCut = right;
    piece = leftCut.MakePieceImage(rightCut, baseline, false);
    selection = wanted;
    if (piece.image) {
        const Cvx::CRect kept = piece.rect.Intersection(wanted);
        // A frame drawn over white paper gives a blank piece, which the piece builder makes in place of none here.
        // Cropping asserts that the piece holds ink, so a blank one would stop there; it is emptied as a crop to no
        // ink would leave it, with the frame as dragged.
        if (kept.IsEmpty() || piece.InkTotal() == 0) {
            piece = {};
        } else {
            piece.Normalize(kept.top - piece.rect.top, kept.bottom - piece.rect.top, false);
            if (piece.image)
                selection = {wanted.left, piece.rect.top, piece.rect.right, piece.rect.bottom};
        }
    }
    isDrawn = true;
    Render(false);
    owner.ProposeItem();
}

CLeftBoundedTracker CTrainingImageView::Tracker() const {
    Cvx::CRect bound = inkBox.Intersection(transform.visible);
    bound.left = selection.left;
    bound.right = std::min<int>(bound.right, rightLimit);
    return CLeftBoundedTracker(transform.ImageToView(selection), transform.ImageToView(bound),
                               std::max(transform.scale, 1), TrainingTrackerHandleSize);
}

void CTrainingImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!hasPiece)
        return;
    if (!picture.IsNull())
        picture.Draw(painter, 0, 0, 0, 0, picture.GetSize().width(), picture.GetSize().height(), RasterOp::Copy);
    const CLeftBoundedTracker tracker = dragging ? *dragging : Tracker();
    const QColor colour = FromColorRef(TrainingTrackerColor);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(ToQRect(tracker.Rect()).adjusted(-1, -1, 0, 0));
    for (int i = 0; i < 8; ++i)
        if (const auto handle = static_cast<TrackerHandle>(i); CLeftBoundedTracker::ShowsHandle(handle))
            painter.fillRect(ToQRect(tracker.HandleRect(handle)), colour);
}

void CTrainingImageView::resizeEvent(QResizeEvent*) {
    // The view is laid out, and may be resized, after its line was set. It then shows the line as a view of its new
    // size would have from the start: scaled to its height and placed round the selection. Kept at the old scale and
    // corner, a view made lower would cut off the ink and the frame (ink 28 rows high at scale 4 in a view brought
    // from 140 to 70 pixels shows 17 of its rows), and no frame can lie outside the ink in sight that bounds it.
    if (!hasPiece)
        return;
    dragging.reset();
    transform.scale = TrainingViewScale(inkBox.Height(), ClientSizeOf(*this).height());
    transform.viewWidth = width();
    Render(true);
}

void CTrainingImageView::mousePressEvent(QMouseEvent* event) {
    if (!hasPiece || event->button() != Qt::LeftButton)
        return;
    const Cvx::CPoint point = ToPoint(event->position());
    CLeftBoundedTracker tracker = Tracker();
    const TrackerHandle handle = tracker.HitTestHandles(point);
    if (handle == TrackerHandle::None)
        return;
    tracker.BeginDrag(handle, point);
    dragging = tracker;
}

void CTrainingImageView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging) {
        const TrackerHandle handle =
            !hasPiece ? TrackerHandle::None : Tracker().HitTestHandles(ToPoint(event->position()));
        setCursor(CursorOf(handle, transform.isMirrored));
        return;
    }
    dragging->DragTo(ToPoint(event->position()));
    update();
}

void CTrainingImageView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging || event->button() != Qt::LeftButton)
        return;
    dragging->DragTo(ToPoint(event->position()));
    const Cvx::CRect wanted = transform.ViewToImage(dragging->Rect());
    dragging.reset();
    // Only Escape cancels a drag: a release commits it, also one that never moved the frame, and the piece is cut
    // afresh at the frame's edge and proposed again.
    RebuildPiece(wanted);
}

void CTrainingImageView::keyPressEvent(QKeyEvent* event) {
    // Escape ends a drag, not the dialog.
    if (event->key() == Qt::Key_Escape && dragging) {
        dragging.reset();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace Draveth
