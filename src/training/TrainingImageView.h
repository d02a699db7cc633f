#pragma once

#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "line/GraphicBounds.h"
#include "shape/MetricImage.h"
#include "training/BitmapExt.h"
#include "training/ViewGeometry.h"

namespace Draveth {

class CImageRecognizer;
class CTeachCacheDialog;

/// The picture of the fragment being taught: the candidates' ink in a light colour, the selected piece in black,
/// framed by a tracker whose far edge and top and bottom the user drags.
class CTrainingImageView : public QWidget {
public:
    explicit CTrainingImageView(CTeachCacheDialog& owner);

    /// Shows the pieces, which must share their start; selects one of them.
    void SetPieces(std::span<CImageRecognizer* const> pieces, int selected, bool mirrored);
    void Clear();
    int Selected() const { return selected; }
    /// Frames a candidate from the pieces' start; the view is placed anew round it.
    void Select(int index);
    /// The factor the line is shown at; 0 while the view shows none.
    int Scale() const { return transform.scale; }
    const CViewTransform& Transform() const { return transform; }
    /// The tracker as it is now, in view pixels.
    CLeftBoundedTracker Tracker() const;
    const Cvx::CRect& Selection() const { return selection; }
    /// The piece as it is framed: a candidate, or what the user dragged the frame over; and the cut after it.
    const CMetricImage& Piece() const;
    const CGraphicBounds& RightCut() const;
    /// Whether the frame holds a piece of the user's own, which the engine has not read.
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
    std::vector<CImageRecognizer*> pieces;
    int selected = -1;
    /// The box of the line's ink.
    Cvx::CRect inkBox;
    /// The frame's far edge may not pass where the farthest candidate ends.
    int rightLimit = 0;
    /// Where every frame starts: the first column of the candidates' ink, which all begin at one cut.
    int startX = 0;
    Cvx::CRect selection;
    CViewTransform transform;
    /// What the view shows but the frame, drawn at each change.
    CBitmapExt picture;
    std::optional<CLeftBoundedTracker> dragging;

    CMetricImage drawnPiece;
    CGraphicBounds drawnCut;
    bool isDrawn = false;

    /// Cuts the line anew for the frame that the user dragged.
    void RebuildPiece(const Cvx::CRect& wanted);
    void CenterOnSelection();
    /// Draws the picture, first placing the view round the selection when asked.
    void Render(bool isToCenter);
};

}  // namespace Draveth
