// The pattern editor, driven with keys and clicks, over patterns taught from a rendered line.

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <tuple>

#include "classify/user/Cache.h"
#include "client/Reader.h"
#include "platform/corvix/Archive.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Settings.h"
#include "support/RenderedLine.h"
#include "support/TemporaryFolder.h"
#include "training/CacheEditor.h"
#include "training/EditCommand.h"
#include "training/InsertSymbolDlg.h"
#include "training/PatternNames.h"
#include "training/PatternPropertiesDialog.h"
#include "training/TrainingDialogs.h"

namespace Draveth {
namespace {

using namespace Testing;

struct CShownPattern {
    std::string name;
    uint32_t style;
    PositionMark position;
    bool operator==(const CShownPattern&) const = default;
    friend void PrintTo(const CShownPattern& p, std::ostream* out) {
        *out << p.name << " style " << p.style << " position " << static_cast<int>(p.position);
    }
};

std::vector<CShownPattern> Shown(const CCache& patterns) {
    std::vector<CShownPattern> shown;
    for (const CCachePattern& pattern : patterns.Patterns())
        shown.push_back({QString::fromStdU16String(pattern.Item().letters.GetUnicodeText()).toStdString(),
                         pattern.Item().styleFlags, pattern.Item().scriptPosition});
    std::ranges::sort(shown, {}, &CShownPattern::name);
    return shown;
}

CCacheEditor* OpenEditor() {
    return dynamic_cast<CCacheEditor*>(QApplication::activeModalWidget());
}

int RowOf(CCacheEditor& editor, std::u16string_view name) {
    const auto& items = editor.Model().List().Items();
    for (int i = 0; i < std::ssize(items); ++i)
        if (items[i].text == name)
            return i;
    return -1;
}

/// Patterns for three shapes, written as a user would have taught them.
struct Editing : testing::Test {
    const CTemporaryFolder folder;
    const std::string path = folder.File("mine.patterns");
    std::optional<CTrainingDialogs> dialogs;
    std::vector<std::string> questions;

    Editing() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        dialogs.emplace();
        SetScriptedAnswers([this](std::string_view text, Cvx::MessageButtons) {
            questions.emplace_back(text);
            return Cvx::MessageAnswer::Yes;
        });
        Client::CReader engine;
        auto patterns = Cvx::CreateObject<CCache>(UserPatternClassName);
        patterns->SetTrainingMode(true);
        const CRenderedLine line = RenderLine("xyz", {.font = WideSerifFont});
        for (size_t i = 0; i < 3; ++i) {
            const CRenderedLetter& letter = line.letters[i];
            const CMetricImage image(line.image.CutRect(letter.box), letter.box, line.baseLine - letter.box.top,
                                     line.xHeight, 1);
            const std::u16string name(1, letter.character);
            CTrainingItem item{.grapheme = GraphemeByName(name),
                               .letters = CLetterString::FromUnicodeText(name),
                               .styleFlags = RVS_NotBold};
            EXPECT_TRUE(TextToTrainingItem(name, item));
            patterns->AddPattern(image, item, nullptr, SampleKind::Taught, CRecVariant::NoPercentage);
        }
        Cvx::CArchive archive = Cvx::CArchive::ForStoring(path);
        patterns->Serialize(archive);
        archive.SaveToFile(path);
    }
    ~Editing() override { SetScriptedAnswers({}); }

    /// Clicks the check box of a style cell, where a user would.
    static void ClickBox(QTableView& view, const QModelIndex& index) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = view.visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box.center());
    }

    /// Renames y to w in the icon view, makes x bold in the report view and deletes z.
    static void Edit(CCacheEditor& editor) {
        QListView& icons = editor.IconView();
        icons.setCurrentIndex(editor.Model().index(RowOf(editor, u"y"), 0));
        QTest::keyClick(&icons, Qt::Key_F2);
        auto* field = icons.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClicks(field, "w");
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(editor.Model().List().Items()[icons.currentIndex().row()].text, u"w");

        QTest::mouseClick(editor.findChild<QWidget*>("3521"), Qt::LeftButton);
        ASSERT_TRUE(editor.IsReportView());
        QTableView& report = editor.ReportView();
        // A style changes by a click on its box, not by Space.
        report.setCurrentIndex(editor.Model().index(RowOf(editor, u"x"), 2));
        QTest::keyClick(&report, Qt::Key_Space);
        ClickBox(report, editor.Model().index(RowOf(editor, u"x"), 1));

        report.setCurrentIndex(editor.Model().index(RowOf(editor, u"z"), 0));
        QTest::keyClick(&report, Qt::Key_Delete);
        EXPECT_EQ(editor.Model().rowCount(), 2);
    }

    std::vector<CShownPattern> Saved() const {
        Client::CReader engine;
        auto patterns = Cvx::CreateObject<CCache>(UserPatternClassName);
        Cvx::CArchive archive = Cvx::CArchive::FromFile(path);
        patterns->Serialize(archive);
        return Shown(*patterns);
    }

    int RunEditor(const std::function<void(CCacheEditor&)>& script) {
        QTimer::singleShot(0, [&] {
            CCacheEditor* editor = OpenEditor();
            ASSERT_NE(editor, nullptr);
            script(*editor);
        });
        Client::CCommandLine command;
        command.programName = "draveth-train";
        command.options.userPatterns = path;
        return RunEditCommand(command);
    }
};

TEST_F(Editing, CancelRestoresEverythingAndOkKeepsIt) {
    const std::vector<CShownPattern> before = Saved();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(RunEditor([](CCacheEditor& editor) {
                  Edit(editor);
                  QTest::mouseClick(editor.findChild<QWidget*>("2"), Qt::LeftButton);
              }),
              0);
    EXPECT_EQ(Saved(), before);

    EXPECT_EQ(RunEditor([](CCacheEditor& editor) {
                  Edit(editor);
                  QTest::mouseClick(editor.findChild<QWidget*>("1"), Qt::LeftButton);
              }),
              0);
    const std::vector<CShownPattern> after = {{"w", RVS_NotBold, PositionMark::None},
                                              {"x", RVS_Bold, PositionMark::None}};
    EXPECT_EQ(Saved(), after);
    EXPECT_EQ(questions.size(), 2u);  // the deletions
}

/// The names in the editor's list, in its order.
std::u16string ListedNames(CCacheEditor& editor) {
    std::u16string shown;
    for (const CPatternsListItem& item : editor.Model().List().Items())
        shown += item.text;
    return shown;
}

/// The properties of patterns as the editor shows them, on a set read from the file.
struct Properties : Editing {
    Client::CReader engine;
    Cvx::CPtr<CCache> patterns = Load();
    CPatternsList list{*patterns};

    Cvx::CPtr<CCache> Load() const {
        auto set = Cvx::CreateObject<CCache>(UserPatternClassName);
        Cvx::CArchive archive = Cvx::CArchive::FromFile(path);
        set->Serialize(archive);
        set->SetTrainingMode(true);
        return set;
    }
    std::vector<const CPatternsListItem*> Items(std::u16string_view names) {
        list.Fill();
        std::vector<const CPatternsListItem*> chosen;
        for (const CPatternsListItem& item : list.Items())
            if (names.find(item.text) != std::u16string_view::npos)
                chosen.push_back(&item);
        return chosen;
    }
    void SetStyle(char16_t name, uint32_t style) {
        const CPatternsListItem& item = *Items(std::u16string(1, name)).front();
        CTrainingItem changed = item.pattern->Item();
        changed.styleFlags = style;
        patterns->ChangePattern(*item.pattern, changed);
    }
    static QCheckBox& Box(QDialog& dialog, const char* id) { return *dialog.findChild<QCheckBox*>(id); }
    static void Ok(QDialog& dialog) { QTest::mouseClick(dialog.findChild<QWidget*>("1"), Qt::LeftButton); }
};

TEST_F(Properties, AMixedBoxLeavesEachPatternAsItWas) {
    SetStyle(u'x', RVS_Bold | RVS_Italic);
    CPatternPropertiesDialog dialog(*patterns, Items(u"xy"), "", 0, nullptr);
    dialog.show();
    EXPECT_EQ(Box(dialog, "3515").checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Box(dialog, "3513").checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(dialog.findChild<QWidget*>("3503")->isEnabled());
    // A mixed box goes on to unchecked, then to checked. Italic, moved on to checked, applies to both; bold stays
    // mixed.
    QTest::keyClick(&Box(dialog, "3513"), Qt::Key_Space);
    ASSERT_EQ(Box(dialog, "3513").checkState(), Qt::Unchecked);
    QTest::keyClick(&Box(dialog, "3513"), Qt::Key_Space);
    ASSERT_EQ(Box(dialog, "3513").checkState(), Qt::Checked);
    Ok(dialog);
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(Shown(*patterns)[0].style, RVS_Bold | RVS_Italic);
    EXPECT_EQ(Shown(*patterns)[1].style, RVS_NotBold | RVS_Italic);
}

// After the symbols are cancelled the focus stays on their button, and Enter presses OK, not that button again.
TEST_F(Properties, AfterTheSymbolsEnterPressesOk) {
    CPatternPropertiesDialog dialog(*patterns, Items(u"x"), "", 0, nullptr);
    dialog.show();
    auto& symbols = *dialog.findChild<QPushButton*>("3520");
    int opened = 0;
    const auto cancelSymbols = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* shown = dynamic_cast<CInsertSymbolDlg*>(QApplication::activeModalWidget())) {
                ++opened;
                shown->reject();
            }
        });
    };
    cancelSymbols();
    symbols.setFocus();
    QTest::keyClick(&symbols, Qt::Key_Space);
    ASSERT_EQ(opened, 1);
    cancelSymbols();
    QTest::keyClick(&symbols, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Properties, AStyleBoxInTheListKeepsTheStyleBitsItDoesNotShow) {
    constexpr uint32_t Unshown = 0x10000;
    SetStyle(u'x', RVS_NotBold | Unshown);
    PatternColumns[1].set(*Items(u"x").front(), *patterns, true);
    EXPECT_EQ(Shown(*patterns)[0].style, RVS_Bold | Unshown);
    PatternColumns[2].set(*Items(u"x").front(), *patterns, true);
    EXPECT_EQ(Shown(*patterns)[0].style, RVS_Bold | RVS_Italic | Unshown);
}

TEST_F(Properties, OkWritesOnlyWhatDiffersFromTheOpenedPatterns) {
    SetStyle(u'x', 0);
    {
        // An unknown weight opens unchecked, and OK makes it "not bold".
        CPatternPropertiesDialog dialog(*patterns, Items(u"x"), "", 0, nullptr);
        dialog.show();
        Ok(dialog);
        EXPECT_TRUE(dialog.IsChanged());
        EXPECT_EQ(Shown(*patterns)[0].style, RVS_NotBold);
    }
    {
        CPatternPropertiesDialog dialog(*patterns, Items(u"x"), "", 0, nullptr);
        dialog.show();
        Ok(dialog);
        EXPECT_FALSE(dialog.IsChanged());
    }
    // A failed OK keeps the dialog open; the ticks made before it are kept when the name is mended.
    CPatternPropertiesDialog dialog(*patterns, Items(u"y"), "", 0, nullptr);
    dialog.show();
    for (const char* box : {"3515", "3512", "3511"})
        QTest::keyClick(&Box(dialog, box), Qt::Key_Space);
    EXPECT_EQ(Box(dialog, "3512").checkState(), Qt::Unchecked);
    auto* name = dialog.findChild<QLineEdit*>("3503");
    // A refused name takes the focus back, its text left as it was typed.
    questions.clear();
    name->setText("y y");
    name->setCursorPosition(1);
    Ok(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(dialog.focusWidget(), name);
    EXPECT_FALSE(name->hasSelectedText());
    EXPECT_EQ(name->cursorPosition(), 1);
    name->clear();
    Ok(dialog);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(name, "y");
    Ok(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Shown(*patterns)[1], (CShownPattern{"y", RVS_Bold, PositionMark::Subscript}));
}

TEST_F(Properties, TheListSortsFindsAndSwitchesAsAsked) {
    SetStyle(u'z', RVS_Bold);
    CCacheEditor editor(*patterns, "", 0, nullptr);
    editor.show();
    const auto names = [&] { return ListedNames(editor); };
    EXPECT_EQ(names(), u"xyz");

    // Either button switches the view, the button of the view already shown too; the buttons show the view.
    for (const bool isShown : {true, true, false, true}) {
        const bool wasReport = editor.IsReportView();
        const char* id = wasReport == isShown ? "3521" : "3522";
        QTest::mouseClick(editor.findChild<QWidget*>(id), Qt::LeftButton);
        EXPECT_NE(editor.IsReportView(), wasReport) << id;
        EXPECT_TRUE(editor.findChild<QRadioButton*>(editor.IsReportView() ? "3521" : "3522")->isChecked()) << id;
    }
    if (!editor.IsReportView())
        QTest::mouseClick(editor.findChild<QWidget*>("3521"), Qt::LeftButton);
    ASSERT_TRUE(editor.IsReportView());
    // Bold first, then by name; the second click turns the groups round but not the names.
    QHeaderView& header = *editor.ReportView().horizontalHeader();
    const QPoint bold(header.sectionViewportPosition(1) + 5, header.height() / 2);
    // The focused pattern is kept in sight at its new place, in a list that shows one row.
    QTableView& report = editor.ReportView();
    report.setCurrentIndex(editor.Model().index(0, 0));
    report.setFixedHeight(header.height() + report.rowHeight(0) + 2 * report.frameWidth());
    QApplication::processEvents();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, bold);
    EXPECT_EQ(names(), u"zxy");
    EXPECT_EQ(report.currentIndex().row(), 1);
    EXPECT_TRUE(report.viewport()->rect().contains(report.visualRect(report.currentIndex()).center()));
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, bold);
    EXPECT_EQ(names(), u"xyz");

    // Typing the start of a name finds it; a name that is the start of what was typed counts too.
    QTest::keyClicks(&editor.ReportView(), "zq");
    EXPECT_EQ(editor.ReportView().currentIndex().row(), 2);

    // Delete asks first, a plain question with no icon; No keeps the pattern.
    editor.ReportView().selectRow(0);
    std::vector<Cvx::MessageIcon> icons;
    const Cvx::MessageBoxHandler asker =
        Cvx::SetMessageBoxHandler([&](std::string_view, Cvx::MessageButtons buttons, Cvx::MessageIcon icon) {
            EXPECT_EQ(buttons, Cvx::MessageButtons::YesNo);
            icons.push_back(icon);
            return Cvx::MessageAnswer::No;
        });
    QTest::keyClick(&editor.ReportView(), Qt::Key_Delete);
    Cvx::SetMessageBoxHandler(asker);
    EXPECT_EQ(icons, std::vector{Cvx::MessageIcon::None});
    EXPECT_EQ(patterns->PatternCount(), 3);
    editor.reject();
}

// A row's picture is the pattern drawn as high as the taller of the list's and the dialog's text, on the list's
// background, with a column of the face colour right of it; the icons are drawn 64 pixels square and framed.
TEST_F(Properties, RowPicturesAreDrawnAsHighAsTheTallerOfTheListAndDialogText) {
    CCacheEditor editor(*patterns, "DejaVu Sans", 4, nullptr);
    const int listText = editor.ReportView().fontMetrics().height(), h = editor.fontMetrics().height();
    ASSERT_LT(listText, h);
    EXPECT_EQ(editor.ReportView().iconSize(), QSize(h + 5, h));
    const CCachePattern& pattern = *Items(u"x").front()->pattern;
    const std::vector<uint8_t> drawn = pattern.DrawImage({h, h});
    const QImage own = QImage(drawn.data(), h, h, 3 * h, QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);

    editor.SelectView(true);
    const QImage row = editor.Model().ImageOf(pattern).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(row.size(), QSize(h + 5, h));
    EXPECT_EQ(row.copy(0, 0, h, h), own);
    const QPalette& colours = editor.ReportView().palette();
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(row.pixelColor(h, y), colours.color(QPalette::Button)) << y;
        EXPECT_EQ(row.pixelColor(h + 1, y), colours.color(QPalette::Base)) << y;
    }

    editor.SelectView(false);
    const QImage icon = editor.Model().ImageOf(pattern).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(icon.pixelColor(63, 40), QColor(0xC0, 0xC0, 0xC0));
}

// With no face given, the list shows the settings' face at the size of the dialog's text; a face given comes with its
// size. Either is plain, though the program's font is bold, italic and underlined. The column titles stay in the
// dialog's font.
TEST_F(Properties, TheListShowsTheSettingsFaceUnlessOneIsGiven) {
    Cvx::ResetSettings();
    const QFont program = QApplication::font();
    const Cvx::CScopeExit reset([program] {
        Cvx::ResetSettings();
        QApplication::setFont(program);
    });
    QFont styled = program;
    styled.setBold(true);
    styled.setItalic(true);
    styled.setUnderline(true);
    QApplication::setFont(styled);
    Cvx::SetSetting("Fonts", "ControlFontName", "DejaVu Serif");
    for (const auto& [given, size, face] :
         {std::tuple<QString, int, QString>{"", 0, "DejaVu Serif"}, {"DejaVu Sans", 7, "DejaVu Sans"}}) {
        CCacheEditor editor(*patterns, given, size, nullptr);
        const qreal points = size == 0 ? editor.font().pointSizeF() : size;
        for (const QWidget* view :
             {static_cast<QWidget*>(&editor.IconView()), static_cast<QWidget*>(&editor.ReportView())}) {
            EXPECT_EQ(view->font().family().toStdString(), face.toStdString()) << view->objectName().toStdString();
            EXPECT_EQ(view->font().pointSizeF(), points) << view->objectName().toStdString();
            EXPECT_EQ(view->font().weight(), QFont::Normal) << view->objectName().toStdString();
            EXPECT_FALSE(view->font().italic()) << view->objectName().toStdString();
            EXPECT_FALSE(view->font().underline()) << view->objectName().toStdString();
        }
        ASSERT_TRUE(editor.font().bold() && editor.font().italic());
        EXPECT_EQ(editor.ReportView().horizontalHeader()->font().family(), editor.font().family());
    }
}

// A click on the pattern that is already selected opens its name for editing, as F2 does; the click that selects it
// does not.
TEST_F(Properties, AClickOnTheSelectedPatternRenamesIt) {
    CCacheEditor editor(*patterns, "", 0, nullptr);
    editor.show();
    editor.SelectView(false);
    QListView& icons = editor.IconView();
    QApplication::processEvents();
    const QPoint y = icons.visualRect(editor.Model().index(RowOf(editor, u"y"), 0)).center();
    const auto field = [&] { return icons.viewport()->findChild<QLineEdit*>(); };
    QTest::mouseClick(icons.viewport(), Qt::LeftButton, {}, y);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ASSERT_EQ(field(), nullptr);
    QTest::mouseClick(icons.viewport(), Qt::LeftButton, {}, y);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field() != nullptr; }));
    field()->selectAll();
    QTest::keyClicks(field(), "w");
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ListedNames(editor) == u"wxz"; }));
    editor.reject();
}

// The report's columns share the list's width when it is first shown, also when the editor opens on it; from then on
// they keep the widths the user gives them, across a switch of view and a deletion. OK in the icons opens them next.
TEST_F(Properties, TheReportColumnsShareTheWidthOnceAndThenKeepTheirs) {
    Cvx::ResetSettings();
    const Cvx::CScopeExit reset([] { Cvx::ResetSettings(); });
    Cvx::SetSetting("Draveth\\Training", "PatternsIsReportView", "1");
    CCacheEditor editor(*patterns, "", 0, nullptr);
    editor.show();
    QApplication::processEvents();
    ASSERT_TRUE(editor.IsReportView());
    EXPECT_TRUE(editor.findChild<QRadioButton*>("3521")->isChecked());
    QHeaderView& header = *editor.ReportView().horizontalHeader();
    const int share = editor.ReportView().viewport()->width() / PatternColumnCount;
    const auto widths = [&] {
        std::vector<int> shown;
        for (int column = 0; column < PatternColumnCount; ++column)
            shown.push_back(header.sectionSize(column));
        return shown;
    };
    EXPECT_EQ(widths(), std::vector<int>(PatternColumnCount, share));
    EXPECT_EQ(header.sectionResizeMode(1), QHeaderView::Interactive);
    EXPECT_EQ(header.defaultAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    header.resizeSection(1, share + 20);
    const std::vector<int> given = {share, share + 20, share, share, share};
    EXPECT_EQ(widths(), given);

    QTest::mouseClick(editor.findChild<QWidget*>("3522"), Qt::LeftButton);
    editor.resize(editor.width() + 100, editor.height());
    QApplication::processEvents();
    QTest::mouseClick(editor.findChild<QWidget*>("3521"), Qt::LeftButton);
    ASSERT_TRUE(editor.IsReportView());
    EXPECT_EQ(widths(), given);
    editor.ReportView().selectRow(0);
    editor.DeleteSelected();
    ASSERT_EQ(editor.Model().rowCount(), 2);
    EXPECT_EQ(widths(), given);

    QTest::mouseClick(editor.findChild<QWidget*>("3522"), Qt::LeftButton);
    ASSERT_FALSE(editor.IsReportView());
    QTest::mouseClick(editor.findChild<QWidget*>("1"), Qt::LeftButton);
    EXPECT_FALSE((Cvx::CSetup<bool>{"Draveth\\Training", "PatternsIsReportView", true}.Get()));
}

// An edit redraws only what it changes: a style click its own cell and the one it excludes, a deletion no picture of
// the patterns left.
TEST_F(Properties, AnEditRedrawsOnlyWhatItChanges) {
    CCacheEditor editor(*patterns, "", 0, nullptr);
    editor.show();
    editor.SelectView(true);
    QApplication::processEvents();
    QSignalSpy repainted(&editor.Model(), &QAbstractItemModel::dataChanged);
    const int x = RowOf(editor, u"x");
    ClickBox(editor.ReportView(), editor.Model().index(x, 3));
    std::vector<int> cells;
    for (const QList<QVariant>& change : repainted) {
        const auto from = change[0].value<QModelIndex>(), to = change[1].value<QModelIndex>();
        EXPECT_EQ(from.row(), x);
        EXPECT_EQ(to.row(), x);
        for (int column = from.column(); column <= to.column(); ++column)
            cells.push_back(column);
    }
    std::ranges::sort(cells);
    EXPECT_EQ(cells, (std::vector{3, 4}));
    ASSERT_EQ(Shown(*patterns)[0].position, PositionMark::Subscript);

    const CCachePattern& y = *editor.Model().List().Items()[RowOf(editor, u"y")].pattern;
    const qint64 drawn = editor.Model().ImageOf(y).cacheKey();
    editor.ReportView().selectRow(x);
    editor.DeleteSelected();
    ASSERT_EQ(editor.Model().rowCount(), 2);
    EXPECT_EQ(editor.Model().ImageOf(y).cacheKey(), drawn);
    editor.reject();
}

// Once more pictures are kept than the bound, the next one asked for drops them all, a kept one too.
TEST_F(Properties, PicturesPastTheBoundAreDroppedBeforeAKeptOneIsShown) {
    auto many = Cvx::CreateObject<CCache>(UserPatternClassName);
    many->SetTrainingMode(true);
    const CRenderedLine line = RenderLine("x", {.font = WideSerifFont});
    const CRenderedLetter& letter = line.letters[0];
    const CMetricImage image(line.image.CutRect(letter.box), letter.box, line.baseLine - letter.box.top, line.xHeight,
                             1);
    CTrainingItem item{.grapheme = GraphemeByName(u"x"), .letters = CLetterString::FromUnicodeText(u"x")};
    ASSERT_TRUE(TextToTrainingItem(u"x", item));
    // Style bits that no check box shows keep the same image apart as so many patterns.
    for (int i = 0; i <= CPatternsModel::MaxCachedImages + 1; ++i) {
        item.styleFlags = static_cast<uint32_t>(i) << 16;
        many->AddPattern(image, item, nullptr, SampleKind::Taught, CRecVariant::NoPercentage);
    }
    CPatternsModel model(*many, nullptr);
    const auto& items = model.List().Items();
    ASSERT_EQ(std::ssize(items), CPatternsModel::MaxCachedImages + 2);
    const qint64 first = model.ImageOf(*items[0].pattern).cacheKey();
    EXPECT_EQ(model.ImageOf(*items[0].pattern).cacheKey(), first);
    for (int i = 1; i <= CPatternsModel::MaxCachedImages; ++i)
        model.ImageOf(*items[i].pattern);
    EXPECT_NE(model.ImageOf(*items[0].pattern).cacheKey(), first);
}

// The style cells are asked for only in the report, which the icons never show.
TEST_F(Properties, OnlyTheReportShowsTheStyleCells) {
    SetStyle(u'x', RVS_Bold);
    CPatternsModel model(*patterns, nullptr);
    EXPECT_THROW(model.data(model.index(0, 1), Qt::CheckStateRole), Cvx::CAssertionFailure);
    model.SetReportView(true);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::CheckStateRole), Qt::Unchecked);
}

TEST_F(Properties, TypeAheadStartsNoFurtherThanTheEndOfTheList) {
    list.Fill();
    EXPECT_EQ(list.FindItem(u"Y", -3, false), 1);
    EXPECT_EQ(list.FindItem(u"x", 3, true), 0);
    EXPECT_EQ(list.FindItem(u"x", 3, false), -1);
    EXPECT_THROW(list.FindItem(u"x", 4, true), Cvx::CAssertionFailure);
}

TEST_F(Properties, SeveralPatternsChangedTogetherKeepTheirRowsAndSelection) {
    SetStyle(u'z', RVS_Bold);
    CCacheEditor editor(*patterns, "", 0, nullptr);
    editor.show();
    editor.SelectView(true);
    QHeaderView& header = *editor.ReportView().horizontalHeader();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      {header.sectionViewportPosition(1) + 5, header.height() / 2});
    const auto names = [&] { return ListedNames(editor); };
    ASSERT_EQ(names(), u"zxy");
    editor.ReportView().selectRow(1);
    editor.ReportView().selectionModel()->select(editor.Model().index(2, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<CPatternPropertiesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(&Box(*dialog, "3515"), Qt::Key_Space);
        Ok(*dialog);
    });
    editor.ShowProperties();
    // All three are bold now, but the list is not sorted again until the user asks.
    EXPECT_EQ(names(), u"zxy");
    for (const CShownPattern& shown : Shown(*patterns))
        EXPECT_EQ(shown.style, RVS_Bold) << shown.name;
    QModelIndexList rows = editor.ReportView().selectionModel()->selectedRows();
    std::ranges::sort(rows, {}, &QModelIndex::row);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].row(), 1);
    EXPECT_EQ(rows[1].row(), 2);
    editor.reject();
}

}  // namespace
}  // namespace Draveth
