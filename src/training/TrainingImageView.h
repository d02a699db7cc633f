#pragma once

#include <QWidget>
#include <optional>

#include "line/GraphicBounds.h"
#include "shape/MetricImage.h"
#include "training/BitmapExt.h"
#include "training/ViewGeometry.h"

namespace Draveth {

class CTeachCacheDialog;

/// The picture of the fragment being taught: the line's ink in a light colour, the selected piece in black, framed by a
/// tracker whose far edge and top and bottom the user drags.
class CTrainingImageView : public QWidget {
public:
    explicit CTrainingImageView(CTeachCacheDialog& owner);

    /// Shows a line, on a view that shows none. The frame's far edge may not pass `rightLimit`; pieces cut from a
    /// dragged frame are built from the base row `baseline`.
    void SetImage(const CRLEImage& line, int rightLimit, int baseline, bool mirrored);
    /// Frames the piece between the two cuts, its frame starting at column `startX`; the view is placed anew round it.
    void SetPiece(const CGraphicBounds& leftCut, const CGraphicBounds& rightCut, const CMetricImage& piece, int startX);
    void Clear();
    /// The factor the line is shown at; 0 while the view shows none.
    int Scale() const { return transform.scale; }
    const CViewTransform& Transform() const { return transform; }
    /// The tracker as it is now, in view pixels.
    CLeftBoundedTracker Tracker() const;
    const Cvx::CRect& Selection() const { return selection; }
    /// The piece as it is framed: a candidate, or what the user dragged the frame over; and the cut after it.
    const CMetricImage& Piece() const { return piece; }
    /// The cuts that the piece lies between.
    const CGraphicBounds& LeftCut() const { return leftCut; }
    const CGraphicBounds& RightCut() const { return rightCut; }
    /// Whether the frame holds a piece of the user's own, cut from a dragged frame.
    bool IsDrawn() const { return isDrawn; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CTeachCacheDialog& owner;
    /// The line shown; null while the view shows none.
    const CRLEImage* line = nullptr;
    /// The box of the line's ink.
    Cvx::CRect inkBox;
    /// The column that the frame's far edge may not pass.
    int rightLimit = 0;
    /// The base row that pieces are built from.
    int baseline = 0;
    CGraphicBounds leftCut;
    CGraphicBounds rightCut;
    CMetricImage piece;
    /// Whether a piece has been set since the line was; the picture and the frame show only then.
    bool hasPiece = false;
    Cvx::CRect selection;
    CViewTransform transform;
    /// What the view shows but the frame, drawn at each change.
    CBitmapExt picture;
    std::optional<CLeftBoundedTracker> dragging;
    bool isDrawn = false;

    /// Cuts the line anew for the frame that the user dragged.
    void RebuildPiece(const Cvx::CRect& wanted);
    void CenterOnSelection();
    /// Draws the picture, first placing the view round the selection when asked.
    void Render(bool isToCenter);
};

}  // namespace Draveth
