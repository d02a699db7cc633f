#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <exception>
#include <optional>
#include <vector>

#include "fragment/splitters/TrainingResult.h"
#include "grapheme/GridSet.h"
#include "grapheme/translation/GraphemeLettersChooser.h"
#include "line/GraphicBounds.h"
#include "platform/tongara/LetterSet.h"
#include "training/BitmapExt.h"
#include "training/DialogExt.h"
#include "training/PatternNameControl.h"
#include "training/ViewGeometry.h"

class QEventLoop;

namespace Draveth {

class CImageRecognizer;
class CTrainingManager;
class CTeachCacheDialog;

/// How badly a letter, drawn as a grapheme at a script position, fits where the piece stands on a line whose small
/// letters are `letterHeight` high (above 0): the cost of its top and bottom against the letter's geometry.
CGraphemeLettersChooser::GeometryMismatch HeightContext(int tableIndex, int letterHeight, const CMetricImage& piece);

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
    /// The frame's far edge may not pass the end of the fragment.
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

/// The window in which the user teaches the engine one doubtful fragment at a time. It stays open between
/// fragments, idle, when only Cancel works.
class CTeachCacheDialog : public CDialogExt {
public:
    CTeachCacheDialog(CTrainingManager& manager, QWidget* parent);

    void SetLettersFont(const QString& name, int size);
    void SetPatternsPath(const QString& file) { patternsPath = file; }
    /// Shows the pieces and waits until the user answers.
    CTrainingResult Train(std::span<CImageRecognizer* const> pieces, int preselected, bool canGoBack);
    /// The selection changed: guesses what the piece is.
    void ProposeItem();

    bool IsShowingFragment() const { return !pieces.empty(); }
    const CTrainingItem& Item() const { return item; }

    void OnOK();
    void OnCancel();
    void OnPreviousPiece();
    void OnNextPiece();
    void OnAcceptPiece();
    void OnBack();
    void OnInsertSymbol();

protected:
    void DoDataExchange(Exchange mode) override;
    void UpdateControls() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CTrainingManager& manager;
    std::vector<CImageRecognizer*> pieces;
    bool canGoBack = false;
    QString patternsPath;
    CTrainingItem item;
    std::optional<TrainingAction> answer;
    std::exception_ptr failure;
    QEventLoop* loop = nullptr;

    CTrainingImageView* view;
    CPatternNameControl* letters;
    QLabel* lettersLabel;
    QLabel* path;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QPushButton* acceptButton;
    QPushButton* backButton;
    QPushButton* symbolButton;
    QCheckBox* subscript;
    QCheckBox* superscript;
    QCheckBox* italic;
    QCheckBox* bold;

    /// The pieces just before and just after the selection in the order of stepping; -1 where there is none.
    struct CNeighbours {
        int before = -1;
        int after = -1;
    };
    CNeighbours FindNeighbours() const;
    void Answer(TrainingAction action);
    /// Runs a handler; what it throws waits until the loop has returned.
    template <class Handler>
    void Guarded(Handler handler);
    /// The selection, a candidate or the piece that the user framed, read afresh. Null when the frame holds nothing
    /// that can be read.
    const CImageRecognizer* ReadSelection();
    /// Fills the item from a reading if the reading's letters are known; false otherwise.
    bool TryVariant(const CRecVariant& variant);
    /// The letters of the user pattern that gave the reading, if it still stands for them; else empty.
    CLetterString PatternLetters(const CRecVariant& variant) const;
    CLetterString GraphemeLetters(const CRecVariant& variant) const;
    const CLetterSet& LanguageLetters() const;
    Grapheme GraphemeFromLetters(const CLetterString& letters, bool userOnly) const;
    /// Of several graphemes, the one whose standard patterns lie nearest to the selection.
    Grapheme NearestByShape(const CGridSet& candidates) const;
    void MakeDefault(QPushButton* button);
};

}  // namespace Draveth
