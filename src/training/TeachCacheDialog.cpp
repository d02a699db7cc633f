#include "training/TeachCacheDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/user/Cache.h"
#include "engine/training/TrainingManager.h"
#include "fragment/AnalyserView.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/TeachImageSplitter.h"
#include "grapheme/Grapheme.h"
#include "grapheme/geometry/GeometryLookup.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GraphemeLettersChooser.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Settings.h"
#include "shape/RecognizerImage.h"
#include "training/PatternNames.h"
#include "training/TrainingPicture.h"

namespace Draveth {
namespace {

constexpr Cvx::CMessage MSG_DV_TRAINING_CONFIRM_SAVE_PATTERN{"MSG_DV_TRAINING_CONFIRM_SAVE_PATTERN"};
constexpr Cvx::CMessage MSG_DV_TRAINING_SELECTED_IMAGE_IS_EMPTY{"MSG_DV_TRAINING_SELECTED_IMAGE_IS_EMPTY"};
constexpr Cvx::CMessage MSG_DV_TRAINING_LETTER_IS_NOT_ALLOWED{"MSG_DV_TRAINING_LETTER_IS_NOT_ALLOWED"};

/// The field then holds a grapheme's name rather than letters.
constinit Cvx::CSetup<bool> GraphemesTrainingMode{"Draveth\\Training", "GraphemesTrainingMode", false};
constinit Cvx::CSetup<int> NotTrainedImageColor{"Draveth\\Training", "NotTrainedImageColor", 0xC0C0C0};
constinit Cvx::CSetup<int> TrainingTrackerHandleSize{"Draveth\\Training", "TrainingTrackerHandleSize", 5};
constinit Cvx::CSetup<int> TrainingTrackerColor{"Draveth\\Training", "TrainingTrackerColor", 0x00C000};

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

/// Cuts in the order of their rows: the first row in which they differ decides, so that two cuts that cross are told
/// apart too. 0 only for the same cut.
int CompareCuts(const CRLEBound& a, const CRLEBound& b) {
    switch (a.Compare(b)) {
        case CutOrder::Left:
            return -1;
        case CutOrder::Right:
            return 1;
        case CutOrder::Same:
            return 0;
        case CutOrder::Crossing:
            break;
    }
    const auto [inA, inB] = std::ranges::mismatch(a.Rows(), b.Rows(), {}, &CCutRow::x, &CCutRow::x);
    return inA == a.Rows().end() || inB == b.Rows().end() ? 0 : inA->x < inB->x ? -1 : 1;
}

/// The order in which the user steps through the pieces: by right edge, height, bottom and left edge, then by the
/// cut that ends them.
int ComparePlaces(const Cvx::CRect& r, const CRLEBound& rCut, const Cvx::CRect& q, const CRLEBound& qCut) {
    for (const auto& [x, y] :
         {std::pair(r.right, q.right), {r.Height(), q.Height()}, {r.bottom, q.bottom}, {r.left, q.left}})
        if (x != y)
            return x < y ? -1 : 1;
    return CompareCuts(rCut, qCut);
}

int ComparePieces(const CImageRecognizer& a, const CImageRecognizer& b) {
    return ComparePlaces(a.Rect(), a.To().Cut(), b.Rect(), b.To().Cut());
}

/// Sorts the pieces and drops those equal to their predecessor; answers the new index of `preselected`.
int SortPieces(std::vector<CImageRecognizer*>& pieces, int preselected) {
    CImageRecognizer* chosen = pieces[preselected];
    std::ranges::stable_sort(pieces, [](auto* a, auto* b) { return ComparePieces(*a, *b) < 0; });
    for (size_t i = 1; i < pieces.size();) {
        if (ComparePieces(*pieces[i - 1], *pieces[i]) == 0) {
            if (pieces[i] == chosen)
                chosen = pieces[i - 1];
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return static_cast<int>(std::ranges::find(pieces, chosen) - pieces.begin());
}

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

CGraphemeLettersChooser::GeometryMismatch HeightContext(int tableIndex, int letterHeight, const CMetricImage& piece) {
    CVX_ASSERT(letterHeight > 0);
    const CTranslationTable& table = TranslationTables(tableIndex);
    // Only the piece's box is known here: its top and bottom against the base line, nothing of its body.
    CVX_ASSERT(std::in_range<int16_t>(piece.baseLine) && std::in_range<int16_t>(piece.Rows() - piece.baseLine));
    CMeasuredGeometry measured;
    measured.top = static_cast<int16_t>(piece.baseLine);
    measured.bottom = static_cast<int16_t>(piece.Rows() - piece.baseLine);
    measured.rect = Cvx::CShortRect(piece.rect);
    return [&table, letterHeight, measured](Grapheme grapheme, Letter letter, int scriptPosition) {
        const IndexMark mark = scriptPosition == 1   ? IndexMark::Lower
                               : scriptPosition == 2 ? IndexMark::Upper
                                                     : IndexMark::None;
        return CGeometryDescription::LetterCost(GetTranslationGeometry(table, grapheme, letter, false, false), mark,
                                                measured, letterHeight);
    };
}

CTrainingImageView::CTrainingImageView(CTeachCacheDialog& owner) : QWidget(&owner), owner(owner) {
    setObjectName("3509");
    setMinimumSize(480, 140);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void CTrainingImageView::SetPieces(std::span<CImageRecognizer* const> shown, int index, bool mirrored) {
    pieces.assign(shown.begin(), shown.end());
    const CRLEImage& line = pieces.front()->Line().Image();
    inkBox = {};
    line.ForEachRun([&](int y, const CRun& run) {
        const Cvx::CRect r{run.start, y, run.end, y + 1};
        inkBox = inkBox.IsEmpty() ? r
                                  : Cvx::CRect(std::min(inkBox.left, r.left), std::min(inkBox.top, r.top),
                                               std::max(inkBox.right, r.right), std::max(inkBox.bottom, r.bottom));
    });
    rightLimit = 0;
    startX = pieces.front()->Rect().left;
    for (const CImageRecognizer* piece : pieces) {
        rightLimit = std::max<int>(rightLimit, piece->Rect().right);
        startX = std::min<int>(startX, piece->Rect().left);
    }
    transform.scale = TrainingViewScale(inkBox.Height(), ClientSizeOf(*this).height());
    transform.isMirrored = mirrored;
    transform.viewWidth = width();
    Select(index);
}

void CTrainingImageView::Clear() {
    pieces.clear();
    picture = {};
    dragging.reset();
    isDrawn = false;
    drawnPiece = {};
    selected = -1;
    selection = inkBox = {};
    rightLimit = startX = 0;
    transform = {};
    update();
}

void CTrainingImageView::Select(int index) {
    CVX_ASSERT(index >= 0 && index < std::ssize(pieces));
    selected = index;
    isDrawn = false;
    selection = pieces[index]->Rect();
    selection.left = startX;
    Render(true);
    owner.ProposeItem();
}

void CTrainingImageView::CenterOnSelection() {
    const QSize client = ClientSizeOf(*this);
    const Cvx::CSize size = transform.ViewSizeInImage({client.width(), client.height()});
    transform.visible = CenterVisibleArea({0, 0, size.width, size.height}, selection, inkBox);
}

void CTrainingImageView::Render(bool isToCenter) {
    if (isToCenter)
        CenterOnSelection();
    picture = RenderTrainingPicture(ClientSizeOf(*this), transform, pieces.front()->Line().Image(),
                                    FromColorRef(NotTrainedImageColor), Piece());
    update();
}

const CMetricImage& CTrainingImageView::Piece() const {
    return isDrawn ? drawnPiece : pieces[selected]->Piece();
}

const CGraphicBounds& CTrainingImageView::RightCut() const {
    return isDrawn ? drawnCut : pieces[selected]->To().Bound();
}

void CTrainingImageView::RebuildPiece(const Cvx::CRect& wanted) {
    const CImageRecognizer& start = *pieces[selected];
    const CGraphicBounds& left = start.From().Bound();
    CGraphicBounds right = left;
    // The frame may start right of the left cut, but the right cut never goes back past it.
    right.AdvanceTo(std::max<int>(wanted.right, left.Cut().Right()));
    drawnCut = right;
    drawnPiece = left.MakePieceImage(right, start.From().Baseline(), false);
    selection = wanted;
    if (drawnPiece.image) {
        const Cvx::CRect kept = drawnPiece.rect.Intersection(wanted);
        if (kept.IsEmpty()) {
            drawnPiece = {};
        } else {
            drawnPiece.Normalize(kept.top - drawnPiece.rect.top, kept.bottom - drawnPiece.rect.top, false);
            if (drawnPiece.image)
                selection = {wanted.left, drawnPiece.rect.top, drawnPiece.rect.right, drawnPiece.rect.bottom};
        }
    }
    isDrawn = true;
    Render(false);
    owner.ProposeItem();
}

CLeftBoundedTracker CTrainingImageView::Tracker() const {
    const Cvx::CRect rect = transform.ImageToView(selection);
    const Cvx::CRect reach = inkBox.Intersection(transform.visible);
    // Widened to hold the selection, which may stick out of the ink in sight: the frame must lie inside its bound.
    Cvx::CRect bound = transform.ImageToView({selection.left, std::min<int>(reach.top, selection.top),
                                              std::max<int>(std::min<int>(reach.right, rightLimit), selection.right),
                                              std::max<int>(reach.bottom, selection.bottom)});
    return CLeftBoundedTracker(rect, bound, std::max(transform.scale, 1), TrainingTrackerHandleSize);
}

void CTrainingImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (selected < 0)
        return;
    if (!picture.IsNull())
        picture.Draw(painter, 0, 0, 0, 0, picture.GetSize().width(), picture.GetSize().height());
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
    // The picture fills the view: one laid out anew is drawn again, showing as much more or less of the line from
    // the same corner.
    if (selected < 0)
        return;
    const QSize client = ClientSizeOf(*this);
    const Cvx::CSize size = transform.ViewSizeInImage({client.width(), client.height()});
    transform.visible = {transform.visible.left, transform.visible.top, transform.visible.left + size.width,
                         transform.visible.top + size.height};
    transform.viewWidth = width();
    Render(false);
}

void CTrainingImageView::mousePressEvent(QMouseEvent* event) {
    if (selected < 0 || event->button() != Qt::LeftButton)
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
            selected < 0 ? TrackerHandle::None : Tracker().HitTestHandles(ToPoint(event->position()));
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
    const bool hasMoved = dragging->HasMoved();
    const Cvx::CRect wanted = transform.ViewToImage(dragging->Rect());
    dragging.reset();
    // A click on a handle is no drag.
    if (!hasMoved)
        return update();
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

CTeachCacheDialog::CTeachCacheDialog(CTrainingManager& manager, QWidget* parent)
    : CDialogExt("teach", parent),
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
    path->setText(tr("Patterns are saved to %1").arg(patternsPath));
    show();
    preselected = SortPieces(pieces, preselected);
    view->SetPieces(pieces, preselected, item.translationTable != 0);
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

void CTeachCacheDialog::ProposeItem() {
    CVX_ASSERT(IsShowingFragment());
    const CImageRecognizer& candidate = *pieces[view->Selected()];
    const uint32_t style = item.styleFlags;
    item = {};
    item.translationTable = candidate.Fragment().Direction();
    item.styleFlags = style;
    const CImageRecognizer* read = ReadSelection();
    if (read && read->HasReadings()) {
        const CRecResult& readings = read->result;
        // What the piece was read as before comes first when the new reading agrees with it: it may hold the letters
        // of the pattern that read it.
        bool proposed = candidate.HasReadings() && candidate.BestGrapheme() == readings[0].grapheme &&
                        TryVariant(candidate.result[0]);
        for (int i = 0; !proposed && i < readings.Count(); ++i) {
            if (readings[i].weight < readings[0].weight - 15)
                break;
            proposed = TryVariant(readings[i]);
        }
    }
    ExchangeData(false);
    letters->selectAll();
    Changed();
}

const CImageRecognizer* CTeachCacheDialog::ReadSelection() {
    auto* splitter = dynamic_cast<CTeachImageSplitter*>(&pieces.front()->From());
    if (!splitter || view->Piece().IsEmpty() || splitter->Cut().Compare(view->RightCut().Cut()) != CutOrder::Left)
        return nullptr;
    return &splitter->ReadFramedPiece(view->Piece(), view->RightCut());
}

bool CTeachCacheDialog::TryVariant(const CRecVariant& variant) {
    const bool isTaught = variant.Has(RVF_Taught);
    if ((item.styleFlags & RVS_Italic) && !isTaught && !(variant.Has(RVF_Cache) && (variant.style & RVS_Italic)))
        return false;
    CLetterString chosen = PatternLetters(variant);
    if (chosen.empty())
        chosen = GraphemeLetters(variant);
    if (chosen.empty())
        return false;
    item.letters = std::move(chosen);
    item.grapheme = variant.grapheme;
    item.scriptPosition = variant.Has(RVF_Subscript)     ? PositionMark::Subscript
                          : variant.Has(RVF_Superscript) ? PositionMark::Superscript
                                                         : PositionMark::None;
    if (isTaught)
        item.styleFlags = variant.style;
    return true;
}

CLetterString CTeachCacheDialog::PatternLetters(const CRecVariant& variant) const {
    const CCache* patterns = pieces.front()->Fragment().UserPatterns();
    if (!variant.Has(RVF_Cache) || !patterns)
        return {};
    const CCachePattern* pattern = patterns->FindPattern(variant.cache.pattern);
    if (!pattern || pattern->Item().grapheme != variant.grapheme || !LanguageLetters().HasAll(pattern->Item().letters))
        return {};
    return pattern->Item().letters;
}

CLetterString CTeachCacheDialog::GraphemeLetters(const CRecVariant& variant) const {
    CGraphemeLettersChooser chooser(0, item.translationTable);
    // The chooser takes the service letters out of what it is allowed, so that no piece is named UNKNOWN or SPACE.
    chooser.SetAllowedLetters(LanguageLetters());
    // Where the piece stands on its line weighs the letters, and with it the script position.
    if (const int height = pieces.front()->Line().Height(); height > 0 && !view->Piece().IsEmpty())
        chooser.SetContext(HeightContext(item.translationTable, height, view->Piece()));
    if (variant.flags.HasAny({RVF_Cache, RVF_Taught}))
        chooser.SetWantedCase(static_cast<LetterCase>(variant.letterCase));
    const int position = variant.Has(RVF_Subscript) ? 1 : variant.Has(RVF_Superscript) ? 2 : 0;
    return chooser.Choose(variant.grapheme, position);
}

const CLetterSet& CTeachCacheDialog::LanguageLetters() const {
    return pieces.front()->Fragment().Analyser().GetPassLetters(item.translationTable);
}

Grapheme CTeachCacheDialog::GraphemeFromLetters(const CLetterString& typed, bool userOnly) const {
    const CLineFragment& fragment = pieces.front()->Fragment();
    // Of the grapheme sets that the engine builds, none names graphemes that must not be trained, so every grapheme
    // of the languages may be; the same holds for a grapheme named by its name.
    CGridSet candidates =
        PrimaryGridMaps(item.translationTable).FindGraphemes(typed, false) & *fragment.Graphemes().readable;
    if (userOnly)
        candidates.ClearPages(0, FirstUserGrapheme / 256);
    if (candidates.IsEmpty()) {
        const Grapheme created = CreateUserGrapheme(typed, item.translationTable);
        // A new grapheme is announced to the analyser at once, which takes it into the languages' graphemes.
        CVX_ASSERT(created == 0 || fragment.Graphemes().readable->Has(created));
        return created;
    }
    if (candidates.Count() == 1)
        return candidates.First();
    return NearestByShape(candidates);
}

Grapheme CTeachCacheDialog::NearestByShape(const CGridSet& candidates) const {
    const COmnifontPatterns* omnifont = pieces.front()->Fragment().PatternSets().omnifont;
    if (!omnifont || view->Piece().IsEmpty())
        return candidates.First();
    const auto image = Cvx::MakeObject<CRecognizerImage>(view->Piece());
    Grapheme nearest = 0;
    int nearestDistance = 0;
    for (const Grapheme grapheme : candidates) {
        if (!omnifont->HasPatterns(grapheme))
            continue;
        int distance = 0;
        omnifont->FindNearestPattern(image->OmnifontFeatures(), image->NormalisedImage(), grapheme, distance, false);
        if (nearest == 0 || distance < nearestDistance) {
            nearest = grapheme;
            nearestDistance = distance;
        }
    }
    return nearest != 0 ? nearest : candidates.First();
}

void CTeachCacheDialog::DoDataExchange(Exchange mode) {
    if (!IsShowingFragment() || mode == Exchange::Validate)
        return;
    if (mode == Exchange::Load) {
        DDX_BoldFlag(mode, *bold, item.styleFlags);
        DDX_FlagBit(mode, *italic, item.styleFlags, RVS_Italic);
        DDX_ScriptPosition(mode, *subscript, *superscript, item.scriptPosition);
        if (GraphemesTrainingMode)
            letters->setText(item.grapheme == 0 ? QString() : QString::fromStdString(GraphemeName(item.grapheme)));
        else
            letters->setText(QString::fromStdU16String(item.letters.GetUnicodeText()));
        return;
    }
    CTrainingItem saved = item;
    DDX_BoldFlag(mode, *bold, saved.styleFlags);
    DDX_FlagBit(mode, *italic, saved.styleFlags, RVS_Italic);
    DDX_ScriptPosition(mode, *subscript, *superscript, saved.scriptPosition);
    if (view->Piece().IsEmpty()) {
        Cvx::MessageBox(MSG_DV_TRAINING_SELECTED_IMAGE_IS_EMPTY.Text());
        Fail(letters);
    }
    const std::u16string text = letters->text().toStdU16String();
    if (text.empty())
        Fail(letters);
    if (GraphemesTrainingMode) {
        if (!IsGraphemeName(text))
            Fail(letters);
        saved.grapheme = GraphemeByName(text);
        if (!pieces.front()->Fragment().Graphemes().readable->Has(saved.grapheme))
            Fail(letters);
        CVX_ASSERT(IsValidGrapheme(saved.grapheme));
        item = saved;
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const Letter letter = Tongara::GetLetterFromUnicode(text[i]);
        if (letter == 0 || ServiceLetters.Has(letter) || !LanguageLetters().Has(letter)) {
            Cvx::MessageBox(MSG_DV_TRAINING_LETTER_IS_NOT_ALLOWED.Text());
            letters->setFocus();
            letters->setSelection(static_cast<int>(i), 1);
            throw CExchangeFailed{};
        }
    }
    saved.letters = CLetterString::FromUnicodeText(text);
    item.styleFlags = saved.styleFlags;
    const bool userOnly =
        pieces.front()->Fragment().Analyser().UsesOnlyUserPatterns() || (saved.styleFlags & RVS_Italic);
    saved.grapheme = GraphemeFromLetters(saved.letters, userOnly);
    if (saved.grapheme == 0)
        Fail(letters);
    CVX_ASSERT(IsValidGrapheme(saved.grapheme));
    item = saved;
}

void CTeachCacheDialog::OnOK() {
    if (IsShowingFragment() && ExchangeData(true))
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

CTeachCacheDialog::CNeighbours CTeachCacheDialog::FindNeighbours() const {
    const int count = static_cast<int>(pieces.size());
    const Cvx::CRect& rect = view->Piece().IsEmpty() ? view->Selection() : view->Piece().rect;
    const CRLEBound& cut = view->RightCut().Cut();
    int i = 0;
    while (i < count && ComparePlaces(pieces[i]->Rect(), pieces[i]->To().Cut(), rect, cut) < 0)
        ++i;
    if (i == count)
        return {count - 1, -1};
    if (ComparePlaces(rect, cut, pieces[i]->Rect(), pieces[i]->To().Cut()) < 0)
        return {i - 1, i};
    return {i - 1, i + 1 < count ? i + 1 : -1};
}

void CTeachCacheDialog::OnPreviousPiece() {
    if (!IsShowingFragment())
        return;
    const int before = FindNeighbours().before;
    CVX_ASSERT(before >= 0);
    view->Select(before);
    letters->setFocus();
    MakeDefault(okButton);
}

void CTeachCacheDialog::OnNextPiece() {
    if (!IsShowingFragment())
        return;
    const int after = FindNeighbours().after;
    CVX_ASSERT(after >= 0);
    view->Select(after);
    letters->setFocus();
    MakeDefault(okButton);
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
