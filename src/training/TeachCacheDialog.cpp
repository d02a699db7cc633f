// The teach dialog's window: its controls, the handlers of its buttons and keys, and the loop that waits for the
// user's answer.

#include "training/TeachCacheDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

#include "engine/training/TrainingManager.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"
#include "training/PatternNames.h"
#include "training/PieceOrder.h"

namespace Draveth {
namespace {

constexpr Cvx::CMessage MSG_DV_TRAINING_CONFIRM_SAVE_PATTERN{"MSG_DV_TRAINING_CONFIRM_SAVE_PATTERN"};

QPushButton* MakeButton(const QString& text, const char* id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(id);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(const QString& text, const char* id, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(id);
    return box;
}

}  // namespace

CTeachCacheDialog::CTeachCacheDialog(CTrainingManager& manager, QWidget* parent)
    : CDialogExt("REC_IDD_USER_PATTERN_TRAIN", parent),
      manager(manager),
      view(new CTrainingImageView(*this)),
      letters(new CPatternNameControl(this)),
      lettersLabel(new QLabel(tr("&Letters:"), this)),
      path(new QLabel(this)),
      okButton(MakeButton(tr("&Train"), "1", this)),
      cancelButton(MakeButton(tr("Stop training"), "2", this)),
      previousButton(MakeButton(tr("◀ &Previous piece"), "3505", this)),
      nextButton(MakeButton(tr("&Next piece ▶"), "3506", this)),
      acceptButton(MakeButton(tr("&Accept without training"), "3507", this)),
      backButton(MakeButton(tr("&Back"), "3508", this)),
      symbolButton(MakeButton(tr("S&ymbol…"), "3520", this)),
      subscript(MakeCheckBox(tr("Su&bscript"), "3511", this)),
      superscript(MakeCheckBox(tr("Su&perscript"), "3512", this)),
      italic(MakeCheckBox(tr("&Italic"), "3513", this)),
      bold(MakeCheckBox(tr("B&old"), "3515", this)) {
    setWindowTitle(tr("Teach a character"));
    setModal(false);
    lettersLabel->setObjectName("3504");
    lettersLabel->setBuddy(letters);
    path->setObjectName("3510");
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    letters->SetBuddies(lettersLabel, symbolButton);

    connect(okButton, &QPushButton::clicked, this, [this] { Guarded([&] { OnOK(); }); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { Guarded([&] { OnCancel(); }); });
    connect(previousButton, &QPushButton::clicked, this, [this] { Guarded([&] { OnPreviousPiece(); }); });
    connect(nextButton, &QPushButton::clicked, this, [this] { Guarded([&] { OnNextPiece(); }); });
    connect(acceptButton, &QPushButton::clicked, this, [this] { Guarded([&] { OnAcceptPiece(); }); });
    connect(backButton, &QPushButton::clicked, this, [this] { Guarded([&] { OnBack(); }); });
    connect(symbolButton, &QPushButton::clicked, this, [this] { Guarded([&] { OnInsertSymbol(); }); });
    connect(subscript, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            superscript->setChecked(false);
    });
    connect(superscript, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            subscript->setChecked(false);
    });

    auto* pieceRow = new QHBoxLayout;
    pieceRow->addWidget(previousButton);
    pieceRow->addWidget(nextButton);
    pieceRow->addStretch(1);
    pieceRow->addWidget(backButton);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(lettersLabel);
    nameRow->addWidget(letters, 1);
    nameRow->addWidget(symbolButton);
    auto* styles = new QGridLayout;
    styles->addWidget(bold, 0, 0);
    styles->addWidget(italic, 1, 0);
    styles->addWidget(subscript, 0, 1);
    styles->addWidget(superscript, 1, 1);
    auto* answers = new QHBoxLayout;
    answers->addWidget(acceptButton);
    answers->addStretch(1);
    answers->addWidget(okButton);
    answers->addWidget(cancelButton);
    auto* hint = new QLabel(tr("Frame one character: step through the pieces, or drag the right, top or bottom edge of "
                               "the green frame. Then type what it stands for and press Train."),
                            this);
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(path);
    layout->addWidget(view, 1);
    layout->addLayout(pieceRow);
    layout->addLayout(nameRow);
    layout->addLayout(styles);
    layout->addLayout(answers);
    // Qt knows no main window of the application: the dialog opens in the middle of the window that the client gives
    // it, the one the page is read for, or of the screen where there is none.
    Initialize();
    MakeDefault(cancelButton);
    cancelButton->setFocus();
}

template <class Handler>
void CTeachCacheDialog::Guarded(Handler handler) {
    try {
        handler();
        Changed();
    } catch (...) {
        // The recognition that waits in `Train` receives it; the window library must not.
        failure = std::current_exception();
        if (loop)
            loop->exit();
        else
            Cvx::Warning("The training dialog failed.");
    }
}

void CTeachCacheDialog::SetLettersFont(const QString& name, int size) {
    letters->SetFont(name, size);
}

CTrainingResult CTeachCacheDialog::Train(std::span<CImageRecognizer* const> shown, int preselected, bool goBack) {
    CVX_ASSERT(pieces.empty() && !shown.empty());
    CTrainingResult result;
    const Cvx::CScopeExit idle([&] {
        pieces.clear();
        framed = -1;
        view->Clear();
        letters->clear();
        path->clear();
        answer.reset();
        MakeDefault(cancelButton);
        cancelButton->setFocus();
        Changed();
    });
    canGoBack = goBack;
    pieces.assign(shown.begin(), shown.end());
    // The style stays as the user left it: a run of italic or bold goes on past the fragment.
    item = {.styleFlags = item.styleFlags};
    item.translationTable = pieces.front()->Fragment().Direction();
    MakeDefault(okButton);
    path->setText(patternsPath);
    show();
    preselected = SortPieces(pieces, preselected);
    // Every candidate starts at the one cut. A frame may reach as far as the farthest of them ends, and a piece cut
    // from a dragged frame is built from that cut's base row, as the candidates were.
    int rightLimit = 0;
    for (const CImageRecognizer* piece : pieces)
        rightLimit = std::max<int>(rightLimit, piece->Rect().right);
    view->SetImage(pieces.front()->Line().Image(), rightLimit, pieces.front()->From().Baseline(),
                   item.translationTable != 0);
    ShowPiece(preselected);
    Changed();
    letters->setFocus();
    letters->selectAll();

    QEventLoop answering;
    loop = &answering;
    const Cvx::CScopeExit noLoop([&] { loop = nullptr; });
    // Host shutdown ends the loop without an answer, which stops training.
    connect(qApp, &QCoreApplication::aboutToQuit, &answering, &QEventLoop::quit);
    answering.exec();
    if (!answer && !failure) {
        // The loop ended without an answer: the program is quitting. Training stops, keeping what was taught.
        manager.SetMode(TrainingMode::Stopped);
        answer = TrainingAction::Stop;
    }
    if (failure)
        std::rethrow_exception(std::exchange(failure, nullptr));
    result.action = *answer;
    if (result.action == TrainingAction::Train) {
        result.metricImage = view->Piece();
        result.rightCut = view->RightCut();
        result.item = item;
    }
    return result;
}

void CTeachCacheDialog::Answer(TrainingAction action) {
    answer = action;
    if (loop)
        loop->exit();
}

void CTeachCacheDialog::OnOK() {
    if (IsShowingFragment() && UpdateDataExt(true))
        Answer(TrainingAction::Train);
}

void CTeachCacheDialog::OnCancel() {
    const Cvx::MessageAnswer reply = Cvx::MessageBox(MSG_DV_TRAINING_CONFIRM_SAVE_PATTERN.Text(),
                                                     Cvx::MessageButtons::YesNoCancel, Cvx::MessageAnswer::Cancel);
    if (reply == Cvx::MessageAnswer::Cancel)
        return;
    const bool wasShowing = IsShowingFragment();
    manager.SetSaveFlag(reply == Cvx::MessageAnswer::Yes);
    // While idle this closes the dialog; the object itself goes once this handler has returned.
    manager.SetMode(TrainingMode::Stopped);
    if (wasShowing) {
        item.grapheme = 0;
        Answer(TrainingAction::Stop);
    }
}

void CTeachCacheDialog::OnPreviousPiece() {
    if (!IsShowingFragment())
        return;
    const int before = FindNeighbours().before;
    CVX_ASSERT(before >= 0);
    ShowPiece(before);
    letters->setFocus();
    MakeDefault(okButton);
}

void CTeachCacheDialog::OnNextPiece() {
    if (!IsShowingFragment())
        return;
    const int after = FindNeighbours().after;
    CVX_ASSERT(after >= 0);
    ShowPiece(after);
    letters->setFocus();
    MakeDefault(okButton);
}

void CTeachCacheDialog::ShowPiece(int index) {
    CVX_ASSERT(index >= 0 && index < std::ssize(pieces));
    framed = index;
    const CImageRecognizer& piece = *pieces[index];
    const CImageSplitter& start = piece.From();
    // The frame starts where the ink after the piece's first cut begins, whatever rows the piece itself keeps.
    view->SetPiece(start.Bound(), piece.To().Bound(), piece.Piece(), start.RightEdge());
}

void CTeachCacheDialog::OnAcceptPiece() {
    if (!IsShowingFragment())
        return;
    if (view->Piece().IsEmpty()) {
        Cvx::MessageBox(MSG_DV_TRAINING_SELECTED_IMAGE_IS_EMPTY.Text());
        return;
    }
    item.grapheme = 0;
    Answer(TrainingAction::Train);
}

void CTeachCacheDialog::OnInsertSymbol() {
    // Only what the languages being read are written in can name the piece.
    if (IsShowingFragment())
        InsertSymbolIntoControl(LetterSetToUnicodeSet(LanguageLetters() - ServiceLetters), *letters);
}

void CTeachCacheDialog::OnBack() {
    if (IsShowingFragment() && canGoBack)
        Answer(TrainingAction::GoBack);
}

void CTeachCacheDialog::UpdateControls() {
    const bool showing = IsShowingFragment();
    const CNeighbours neighbours = showing ? FindNeighbours() : CNeighbours{};
    previousButton->setEnabled(neighbours.before >= 0);
    nextButton->setEnabled(neighbours.after >= 0);
    backButton->setEnabled(showing && canGoBack);
    for (QWidget* control : std::initializer_list<QWidget*>{okButton, letters, lettersLabel, acceptButton, subscript,
                                                            superscript, italic, bold, symbolButton})
        control->setEnabled(showing);
    if (okButton->isDefault() && !okButton->isEnabled())
        MakeDefault(cancelButton);
}

void CTeachCacheDialog::MakeDefault(QPushButton* button) {
    for (QPushButton* other : findChildren<QPushButton*>())
        other->setDefault(other == button);
}

void CTeachCacheDialog::closeEvent(QCloseEvent* event) {
    // The window stays until the user has answered what becomes of the patterns.
    event->ignore();
    Guarded([&] { OnCancel(); });
}

void CTeachCacheDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Guarded([&] { OnCancel(); });
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault() && button->isEnabled())
                return button->click();
        return;
    }
    CDialogExt::keyPressEvent(event);
}

}  // namespace Draveth
