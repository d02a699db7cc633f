#pragma once

#include <QAbstractTableModel>

#include "training/DialogExt.h"
#include "training/PatternsList.h"

#include <QElapsedTimer>
#include <QListView>
#include <QTableView>

class QPushButton;
class QRadioButton;
class QItemSelectionModel;
class QStackedWidget;

namespace Draveth {

/// One of the editor's two views of the patterns, which finds a pattern by the first letters of its name as they are
/// typed.
template <class View>
class CPatternsView : public View {
public:
    using View::View;
    bool IsEditing() const { return this->state() == View::EditingState; }
    void keyboardSearch(const QString& typed) override;

private:
    QString search;
    QElapsedTimer sinceLastKey;
};

/// The patterns as the editor's two views show them: a picture and a name, and a check box for each style.
class CPatternsModel : public QAbstractTableModel {
public:
    CPatternsModel(CCache& patterns, QObject* parent);

    CPatternsList& List() { return list; }
    /// Rebuilds the rows after the set changed.
    void Refill();
    /// Shows the rows again as they stand, after their patterns changed in place.
    void Repaint();
    void DeleteRows(const std::vector<int>& rows);

    /// After a rename, with the pattern at its new place; and after a name was refused, with its row.
    std::function<void(const CCachePattern*)> onRenamed;
    std::function<void(int row)> onRenameRefused;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    /// The pictures are made when first shown, and at most this many are kept.
    static constexpr int MaxCachedImages = 64;

    /// The report view shows a row's picture `height` pixels square on the list's background, with a column of the
    /// face colour to its right; the icon view shows it 64 pixels square, framed.
    void SetRowPicture(int height, QColor background, QColor face);
    void SetReportView(bool report);
    /// The picture of a row as the view being shown draws it.
    QPixmap ImageOf(const CCachePattern& pattern) const;

private:
    struct CPictures {
        const CCachePattern* pattern;
        QPixmap large;
        QPixmap small;
    };

    CPatternsList list;
    mutable std::vector<CPictures> images;
    bool isReportView = false;
    int rowPictureHeight = 16;
    QColor rowBackground = Qt::white;
    QColor rowFace = Qt::lightGray;

    void ResetImages() const { images.clear(); }
};

/// The dialog in which the user renames, restyles and deletes the patterns of a set. Every change goes to the set at
/// once; the caller undoes them all when the dialog is cancelled.
class CCacheEditor : public CDialogExt {
public:
    CCacheEditor(CCache& patterns, const QString& fontName, int fontSize, QWidget* parent);

    bool IsReportView() const;
    CPatternsModel& Model() { return *model; }
    CPatternsView<QListView>& IconView() { return *iconView; }
    CPatternsView<QTableView>& ReportView() { return *reportView; }

    void ShowProperties();
    void DeleteSelected();
    void SelectView(bool report);

protected:
    void UpdateControls() override;
    void accept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CPatternsModel* model;
    QItemSelectionModel* selection;
    QStackedWidget* views;
    CPatternsView<QListView>* iconView;
    CPatternsView<QTableView>* reportView;
    QPushButton* deleteButton;
    QPushButton* propertiesButton;
    QRadioButton* reportButton;
    QRadioButton* iconButton;
    QString fontName;
    int fontSize;
    bool areColumnsMade = false;

    std::vector<int> SelectedRows() const;
    void CreateColumns();
    void SelectOnly(int row);
};

}  // namespace Draveth
