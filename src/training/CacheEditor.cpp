#include "training/CacheEditor.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Settings.h"
#include "training/BitmapExt.h"
#include "training/PatternPropertiesDialog.h"

namespace Draveth {
namespace {

constexpr Cvx::CMessage MSG_DV_USER_PATTERN_CONFIRM_DELETE{"MSG_DV_USER_PATTERN_CONFIRM_DELETE"};
constinit const Cvx::CCachedSetup<int> PatternImageBorderColor{"Draveth\\Training", "PatternImageBorderColor",
                                                               0xC0C0C0};
constinit const Cvx::CCachedSetup<bool> PatternsIsReportView{"Draveth\\Training", "PatternsIsReportView", false};

constexpr int ImageSize = 64;

/// Shows the wait cursor while the list is read from the set.
void FillWithWaitCursor(CPatternsList& list) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Cvx::CScopeExit restore([] { QApplication::restoreOverrideCursor(); });
    list.Fill();
}

/// A face at a size in points, or at the size of the font shown now when the size is 0. The font is plain: normal
/// weight, upright, neither underlined nor struck out, whatever the font it replaces or the dialog's font has.
QFont ListFont(const QString& faceName, int pointSize, const QFont& shown) {
    QFont face(faceName);
    // Set explicitly, or a widget given this font would take them from its window's font.
    face.setWeight(QFont::Normal);
    face.setItalic(false);
    face.setUnderline(false);
    face.setStrikeOut(false);
    if (pointSize != 0)
        face.setPointSize(pointSize);
    else if (shown.pointSizeF() > 0)
        face.setPointSizeF(shown.pointSizeF());
    else
        face.setPixelSize(shown.pixelSize());
    return face;
}

}  // namespace

template <class View>
void CPatternsView<View>::keyboardSearch(const QString& typed) {
    auto* patterns = dynamic_cast<CPatternsModel*>(this->model());
    if (!patterns || typed.isEmpty())
        return;
    if (!sinceLastKey.isValid() || sinceLastKey.elapsed() > QApplication::keyboardInputInterval())
        search.clear();
    sinceLastKey.start();
    search += typed;
    // A pattern whose name is the start of what was typed still counts, so that a short name is found.
    const int start = this->currentIndex().isValid() ? this->currentIndex().row() : 0;
    const int found = patterns->List().FindItem(search.toStdU16String(), start, true);
    if (found >= 0)
        this->setCurrentIndex(patterns->index(found, 0));
}

template class CPatternsView<QListView>;
template class CPatternsView<QTableView>;

CPatternsModel::CPatternsModel(CCache& patterns, QObject* parent) : QAbstractTableModel(parent), list(patterns) {
    FillWithWaitCursor(list);
}

void CPatternsModel::DeleteRows(const std::vector<int>& rows) {
    beginResetModel();
    // The other rows keep their pictures. A set that keeps no undo record frees a deleted pattern, whose address may
    // then go to a pattern made later; so the deleted one's picture goes with it, not to be shown for that one.
    for (const int row : rows)
        std::erase_if(images, [&](const CPictures& cached) { return cached.pattern == list.Items()[row].pattern; });
    list.Delete(rows);
    endResetModel();
}

void CPatternsModel::Refill() {
    beginResetModel();
    images.clear();
    FillWithWaitCursor(list);
    endResetModel();
}

void CPatternsModel::Repaint() {
    if (list.Count() > 0)
        emit dataChanged(index(0, 0), index(list.Count() - 1, PatternColumnCount - 1));
}

int CPatternsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list.Count();
}

int CPatternsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : PatternColumnCount;
}

void CPatternsModel::SetRowPicture(int height, QColor background, QColor face) {
    CVX_ASSERT(height > 0);
    rowPictureHeight = height;
    rowBackground = background;
    rowFace = face;
    ResetImages();
}

void CPatternsModel::SetReportView(bool report) {
    isReportView = report;
    ResetImages();
}

QPixmap CPatternsModel::ImageOf(const CCachePattern& pattern) const {
    if (std::ssize(images) > MaxCachedImages)
        ResetImages();
    const auto found = std::ranges::find(images, &pattern, &CPictures::pattern);
    if (found != images.end())
        return isReportView ? found->small : found->large;
    CBitmapExt large = PatternBitmap(pattern, {ImageSize, ImageSize});
    QPainter& frame = large.BeginDraw();
    frame.setPen(FromColorRef(PatternImageBorderColor));
    frame.drawRect(0, 0, ImageSize - 1, ImageSize - 1);
    large.EndDraw();
    // The row's picture is drawn at its own size, not shrunk from the framed one, and a column of the face colour
    // parts it from the text.
    const int h = rowPictureHeight;
    const CBitmapExt drawn = PatternBitmap(pattern, {h, h});
    CBitmapExt small(QSize(h + 5, h));
    QPainter& row = small.BeginDraw();
    row.fillRect(0, 0, h + 5, h, rowBackground);
    drawn.Draw(row, 0, 0, 0, 0, h, h, RasterOp::Copy);
    row.fillRect(h, 0, 1, h, rowFace);
    small.EndDraw();
    images.push_back({&pattern, QPixmap::fromImage(large.Image()), QPixmap::fromImage(small.Image())});
    return isReportView ? images.back().small : images.back().large;
}

QVariant CPatternsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= list.Count())
        return {};
    const CPatternsListItem& item = list.Items()[index.row()];
    const CPatternColumn& column = PatternColumns[index.column()];
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QString::fromStdU16String(item.text);
        if (role == Qt::DecorationRole)
            return ImageOf(*item.pattern);
        return {};
    }
    if (role == Qt::CheckStateRole) {
        // The style cells exist only in the report; the icons show the name column alone.
        CVX_ASSERT(isReportView);
        return column.get(item) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

bool CPatternsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid())
        return false;
    if (index.column() == 0 && role == Qt::EditRole) {
        const CCachePattern* pattern = list.Items()[index.row()].pattern;
        const std::u16string text = value.toString().toStdU16String();
        if (text == list.Items()[index.row()].text)
            return true;
        // An empty or refused name leaves the user in the field, to correct it.
        if (text.empty() || !list.Rename(index.row(), text)) {
            if (onRenameRefused)
                onRenameRefused(index.row());
            return false;
        }
        // The view is still closing the name's field; the rows move once it has.
        QMetaObject::invokeMethod(
            this,
            [this, pattern] {
                Refill();
                if (onRenamed)
                    onRenamed(pattern);
            },
            Qt::QueuedConnection);
        return true;
    }
    if (index.column() > 0 && role == Qt::CheckStateRole) {
        const CPatternColumn& column = PatternColumns[index.column()];
        column.set(list.Items()[index.row()], list.Patterns(), value.toInt() == Qt::Checked);
        // Subscript and superscript exclude each other, so the cell of the one that was cleared is shown anew too.
        for (int shown = 1; shown < PatternColumnCount; ++shown)
            if (shown == index.column() || (column.linked & (1u << shown)) != 0)
                emit dataChanged(this->index(index.row(), shown), this->index(index.row(), shown));
        return true;
    }
    return false;
}

Qt::ItemFlags CPatternsModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags common = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == 0 ? common | Qt::ItemIsEditable : common | Qt::ItemIsUserCheckable;
}

QVariant CPatternsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= PatternColumnCount)
        return {};
    return QString::fromStdString(Cvx::CMessage(PatternColumns[section].title).Text());
}

void CPatternsModel::sort(int column, Qt::SortOrder) {
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<const CCachePattern*> patterns;
    for (const QModelIndex& index : before)
        patterns.push_back(list.Items()[index.row()].pattern);
    list.ClickColumn(column);
    ResetImages();
    QModelIndexList after;
    for (size_t i = 0; i < patterns.size(); ++i)
        after.push_back(this->index(list.IndexOf(patterns[i]), before[int(i)].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

CCacheEditor::CCacheEditor(CCache& patterns, const QString& fontName, int fontSize, QWidget* parent)
    : CDialogExt("REC_IDD_USER_PATTERN_EDIT", parent),
      model(new CPatternsModel(patterns, this)),
      selection(new QItemSelectionModel(model, this)),
      views(new QStackedWidget(this)),
      iconView(new CPatternsView<QListView>(this)),
      reportView(new CPatternsView<QTableView>(this)),
      deleteButton(new QPushButton(tr("&Delete"), this)),
      propertiesButton(new QPushButton(tr("&Properties…"), this)),
      reportButton(new QRadioButton(tr("&Report"), this)),
      iconButton(new QRadioButton(tr("I&cons"), this)),
      fontName(fontName),
      fontSize(fontSize) {
    setWindowTitle(tr("User patterns"));
    views->setObjectName("3514");
    deleteButton->setObjectName("3500");
    propertiesButton->setObjectName("3501");
    reportButton->setObjectName("3521");
    iconButton->setObjectName("3522");
    // The list shows the settings' face at the height of the dialog's text, or the face and size that the caller
    // gives. A face that is not installed resolves through fontconfig to its nearest match. Names are used whole: Qt
    // keeps no fixed 31-character field to cut them to. Nor is a character set chosen for the face: a Qt font carries
    // none, and letters that the face lacks, those of a Greek or Cyrillic interface in a Latin face, come from a
    // fallback face.
    QFont face = ListFont(QString::fromStdString(ControlFontName.Get()), 0, font());
    if (!fontName.isEmpty()) {
        CVX_ASSERT(fontSize > 0);
        face = ListFont(fontName, fontSize, face);
    }
    iconView->setFont(face);
    reportView->setFont(face);
    iconView->setObjectName("icons");
    reportView->setObjectName("report");
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(iconView), static_cast<QAbstractItemView*>(reportView)}) {
        view->setModel(model);
        view->setSelectionModel(selection);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // A click on the pattern that is already selected renames it in place, as F2 does (see `eventFilter`).
        view->setEditTriggers(QAbstractItemView::SelectedClicked);
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::doubleClicked, this, [this] { ShowProperties(); });
    }
    iconView->setViewMode(QListView::IconMode);
    iconView->setIconSize({ImageSize, ImageSize});
    iconView->setGridSize({ImageSize + 24, ImageSize + 2 * iconView->fontMetrics().height()});
    iconView->setResizeMode(QListView::Adjust);
    iconView->setMovement(QListView::Static);
    iconView->setUniformItemSizes(true);
    reportView->setSelectionBehavior(QAbstractItemView::SelectRows);
    reportView->setShowGrid(true);
    reportView->setSortingEnabled(false);
    reportView->verticalHeader()->hide();
    // The titles are the dialog's own words, not text in the face being trained.
    QFont titles = font();
    titles.setFamily(titles.family());  // set explicitly, or the header would inherit the view's face
    titles.setPointSizeF(titles.pointSizeF());
    reportView->horizontalHeader()->setFont(titles);
    // The titles stand at the left of their columns, as the names and the boxes below them do.
    reportView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    reportView->horizontalHeader()->setSectionsClickable(true);
    // A row's picture is as high as the taller of the list's text and the dialog's: a small face does not shrink it.
    const int rowImage = std::max(reportView->fontMetrics().height(), fontMetrics().height());
    reportView->setIconSize({rowImage + 5, rowImage});
    model->SetRowPicture(rowImage, reportView->palette().color(QPalette::Base),
                         reportView->palette().color(QPalette::Button));
    connect(reportView->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        model->sort(column, Qt::AscendingOrder);
        // The focused pattern stays in sight at its new place.
        if (selection->currentIndex().isValid())
            reportView->scrollTo(selection->currentIndex());
    });
    views->addWidget(iconView);
    views->addWidget(reportView);

    connect(deleteButton, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(propertiesButton, &QPushButton::clicked, this, [this] { ShowProperties(); });
    // Either button switches the view, so a click on the button of the view already shown shows the other.
    connect(reportButton, &QRadioButton::clicked, this, [this] { SelectView(!IsReportView()); });
    connect(iconButton, &QRadioButton::clicked, this, [this] { SelectView(!IsReportView()); });
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { Changed(); });

    QDialogButtonBox* buttons = MakeOkCancel();
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);

    auto* side = new QVBoxLayout;
    side->addWidget(propertiesButton);
    side->addWidget(deleteButton);
    side->addSpacing(12);
    side->addWidget(iconButton);
    side->addWidget(reportButton);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(views, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    resize(620, 420);

    model->onRenamed = [this](const CCachePattern* pattern) { SelectOnly(model->List().IndexOf(pattern)); };
    model->onRenameRefused = [this](int row) {
        QMetaObject::invokeMethod(
            this, [this, row] { static_cast<QAbstractItemView*>(views->currentWidget())->edit(model->index(row, 0)); },
            Qt::QueuedConnection);
    };
    // The views open on the icons, as the radio buttons that `UpdateControls` sets will show.
    if (PatternsIsReportView)
        SelectView(true);
    if (model->rowCount() > 0)
        selection->setCurrentIndex(model->index(0, 0), QItemSelectionModel::NoUpdate);
    Initialize();
}

bool CCacheEditor::IsReportView() const {
    return views->currentWidget() == reportView;
}

void CCacheEditor::SelectView(bool report) {
    model->SetReportView(report);
    views->setCurrentWidget(report ? static_cast<QWidget*>(reportView) : iconView);
    reportButton->setChecked(report);
    iconButton->setChecked(!report);
    views->currentWidget()->setFocus();
    Changed();
}

std::vector<int> CCacheEditor::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selection->selectedIndexes())
        rows.push_back(index.row());
    std::ranges::sort(rows);
    rows.erase(std::ranges::unique(rows).begin(), rows.end());
    return rows;
}

void CCacheEditor::SelectOnly(int row) {
    // A renamed pattern, or one whose properties changed, is found again in the list filled anew.
    CVX_ASSERT(row >= 0);
    const QModelIndex index = model->index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    static_cast<QAbstractItemView*>(views->currentWidget())->scrollTo(index);
}

void CCacheEditor::UpdateControls() {
    reportButton->setChecked(IsReportView());
    iconButton->setChecked(!IsReportView());
    // The selection model reports before the views have repainted; the buttons follow once it has settled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool hasSelection = selection->hasSelection();
            deleteButton->setEnabled(hasSelection);
            propertiesButton->setEnabled(hasSelection);
        },
        Qt::QueuedConnection);
}

void CCacheEditor::ShowProperties() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    std::vector<const CPatternsListItem*> chosen;
    for (const int row : rows)
        chosen.push_back(&model->List().Items()[row]);
    CPatternPropertiesDialog dialog(model->List().Patterns(), chosen, fontName, fontSize, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.IsChanged())
        return;
    // Several patterns keep their rows and their selection, and only show their new styles. One pattern may have been
    // renamed, so the list is read again and the pattern found at its new place.
    if (rows.size() > 1)
        return model->Repaint();
    const CCachePattern* single = chosen.front()->pattern;
    model->Refill();
    SelectOnly(model->List().IndexOf(single));
}

void CCacheEditor::DeleteSelected() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    if (Cvx::MessageBox(MSG_DV_USER_PATTERN_CONFIRM_DELETE.Text(), Cvx::MessageIcon::None, Cvx::MessageButtons::YesNo,
                        Cvx::MessageAnswer::No) != Cvx::MessageAnswer::Yes)
        return;
    model->DeleteRows(rows);
    views->currentWidget()->setFocus();
    Changed();
}

void CCacheEditor::accept() {
    PatternsIsReportView.Set(IsReportView());
    CDialogExt::accept();
}

void CCacheEditor::CreateColumns() {
    // The columns share the list's width once, when the report is first shown and its width is known; from then on
    // they keep the widths that the user drags them to.
    areColumnsMade = true;
    const auto width = static_cast<unsigned>(std::max(reportView->viewport()->width(), 0));
    QHeaderView& header = *reportView->horizontalHeader();
    CVX_ASSERT(header.count() == PatternColumnCount);
    for (int column = 0; column < PatternColumnCount; ++column)
        header.resizeSection(column, static_cast<int>(width / PatternColumnCount));
}

bool CCacheEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == reportView && !areColumnsMade)
        CreateColumns();
    if (event->type() == QEvent::KeyPress && (watched == iconView || watched == reportView)) {
        auto* view = static_cast<QAbstractItemView*>(watched);
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Delete:
                DeleteSelected();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // A key that the name's field did not want comes here too.
                if (iconView->IsEditing() || reportView->IsEditing())
                    break;
                ShowProperties();
                return true;
            case Qt::Key_Space: {
                // A style changes only by a click on its box; Space selects the focused pattern, as in any list.
                const QModelIndex current = view->currentIndex();
                const bool adds = (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier) != 0;
                if (current.isValid())
                    selection->select(current,
                                      (adds ? QItemSelectionModel::Toggle : QItemSelectionModel::ClearAndSelect) |
                                          QItemSelectionModel::Rows);
                return true;
            }
            case Qt::Key_F2:
                if (SelectedRows().size() == 1)
                    view->edit(model->index(SelectedRows().front(), 0));
                return true;
            default:
                break;
        }
    }
    return CDialogExt::eventFilter(watched, event);
}

}  // namespace Draveth
