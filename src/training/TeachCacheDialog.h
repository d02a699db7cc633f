#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <exception>
#include <optional>
#include <vector>

#include "classify/patterns/RecVariantList.h"
#include "fragment/splitters/TrainingResult.h"
#include "grapheme/GridSet.h"
#include "grapheme/translation/GraphemeLettersChooser.h"
#include "platform/corvix/Errors.h"
#include "platform/tongara/LetterSet.h"
#include "training/DialogExt.h"
#include "training/PatternNameControl.h"
#include "training/TrainingImageView.h"

class QEventLoop;

namespace Draveth {

class CImageRecognizer;
class CTrainingManager;

/// Where the piece stands on a line whose small letters are `letterHeight` high (above 0), for the letters chooser to
/// weigh each letter's geometry against.
CChooserContext HeightContext(int letterHeight, const CMetricImage& piece);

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
    void DoDataExchangeExt(CDataExchangeExt& exchange) override;
    void UpdateControls() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CTrainingManager& manager;
    std::vector<CImageRecognizer*> pieces;
    /// The candidate last framed; the user may have dragged the frame since.
    int framed = -1;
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

    /// Shown both where the user trains and where the user accepts a frame that holds no ink.
    static constexpr Cvx::CMessage MSG_DV_TRAINING_SELECTED_IMAGE_IS_EMPTY{"MSG_DV_TRAINING_SELECTED_IMAGE_IS_EMPTY"};

    /// The pieces just before and just after the selection in the order of stepping; -1 where there is none.
    struct CNeighbours {
        int before = -1;
        int after = -1;
    };
    CNeighbours FindNeighbours() const;
    /// Frames the candidate with this index.
    void ShowPiece(int index);
    void Answer(TrainingAction action);
    /// Runs a handler; what it throws waits until the loop has returned.
    template <class Handler>
    void Guarded(Handler handler);
    /// The readings of the selection, a candidate or the piece that the user framed, read afresh. None when the frame
    /// holds nothing that can be read.
    CRecResult ReadSelection();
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
