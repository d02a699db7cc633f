#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWhatsThis>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "grapheme/Grapheme.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Rounding.h"
#include "platform/corvix/Settings.h"
#include "support/RaisedError.h"
#include "support/TextArt.h"
#include "training/BitmapExt.h"
#include "training/DialogExt.h"
#include "training/InsertSymbolDlg.h"
#include "training/PatternNameControl.h"
#include "training/SymbolGrid.h"
#include "training/SymbolsWnd.h"
#include "training/TeachCacheDialog.h"
#include "training/TrainingDialogs.h"
#include "training/TrainingPicture.h"
#include "training/ViewGeometry.h"

namespace Draveth {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "test_training";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *running;
    static auto* application = new QApplication(argc, argv);
    return *application;
}

TEST(TrainingViewTest, ScaleMakesTheInkFillFourFifths) {
    EXPECT_EQ(TrainingViewScale(20, 100), 4);
    EXPECT_EQ(TrainingViewScale(200, 100), -3);
    // Four fifths of 97 rows are nearer 78 than 77.
    EXPECT_EQ(TrainingViewScale(39, 97), 2);
    // No ink or no room: shown unscaled rather than divided by zero.
    EXPECT_EQ(TrainingViewScale(0, 100), 1);
    EXPECT_EQ(TrainingViewScale(20, 0), 1);
}

TEST(TrainingViewTest, TransformsCoverTheImageAndMirror) {
    const CViewTransform reduced{-3, false, 300, {10, 0, 400, 300}};
    EXPECT_EQ(reduced.ImageToView({11, 1, 14, 7}), Cvx::CRect(0, 0, 2, 3));
    const CViewTransform mirrored{4, true, 200, {0, 0, 50, 25}};
    EXPECT_EQ(mirrored.ImageToView({2, 0, 5, 5}), Cvx::CRect(192, 0, 180, 20));
    EXPECT_EQ(mirrored.ViewToImage({192, 0, 180, 20}), Cvx::CRect(2, 0, 5, 5));
}

// Shown three times smaller, a stroke one pixel wide still darkens the view pixel it falls in, as does the piece's.
TEST(TrainingViewTest, AReducedPictureKeepsEveryBlackPixel) {
    App();
    const CRLEImage line = Testing::ImageFromRects(60, 36, {{8, 0, 9, 36}, {20, 14, 35, 15}});
    const CMetricImage piece =
        CMetricImage::Uncropped(Testing::ImageFromRects(1, 36, {{0, 0, 1, 36}}), {30, 0, 31, 36}, 30, 36);
    const QColor light(0xC0, 0xC0, 0xC0);
    for (const bool isMirrored : {false, true}) {
        const CViewTransform transform{-3, isMirrored, 20, {0, 0, 60, 36}};
        const QImage picture = RenderTrainingPicture({20, 12}, transform, line, light, piece).Image();
        const auto at = [&](int x, int y) { return picture.pixel(isMirrored ? 19 - x : x, y); };
        for (int y = 0; y < 12; ++y) {
            EXPECT_EQ(at(2, y), light.rgb()) << isMirrored << " row " << y;
            EXPECT_EQ(at(10, y), qRgb(0, 0, 0)) << isMirrored << " row " << y;
        }
        for (int x = 6; x < 12; ++x)
            EXPECT_EQ(at(x, 4), x == 10 ? qRgb(0, 0, 0) : light.rgb()) << isMirrored << " column " << x;
        EXPECT_EQ(at(3, 0), qRgb(255, 255, 255));
        EXPECT_EQ(at(12, 4), qRgb(255, 255, 255));
    }
}

// The teach dialog names a shape by the letter that fits where its piece stands on the line: one as high as a capital
// is the capital, one as high as the small letters the small letter, which is also the choice where the place is not
// known.
TEST(TeachDialogTest, ThePiecesPlaceOnItsLineChoosesTheLetterOffered) {
    const auto standing = [](int above, int below) {
        const int rows = above + below;
        return CMetricImage::Uncropped(Testing::ImageFromRects(12, rows, {{0, 0, 12, rows}}),
                                       {0, 30 - above, 12, 30 + below}, above, 20);
    };
    const Grapheme c = GraphemeByNameA("C");
    CGraphemeLettersChooser chooser(0, 0);
    chooser.SetAllowedLetters("C c"_letters);
    EXPECT_EQ(chooser.Choose(c).GetNames(), "c");
    chooser.SetContext(1, HeightContext(20, standing(30, 0)));
    EXPECT_EQ(chooser.Choose(c).GetNames(), "C");
    chooser.SetContext(1, HeightContext(20, standing(20, 0)));
    EXPECT_EQ(chooser.Choose(c).GetNames(), "c");
}

// Shrunk black on white, a block of pixels is black when any of them is; the first alone stands for it otherwise. The
// ink then replaces, darkens or paints with the brush what is there, and a destination given right to left mirrors.
TEST(BitmapTest, StretchingCombinesThePixelsAsAskedAndMisuseIsCaught) {
    App();
    const CBitmapExt ink =
        CBitmapExt(Testing::ImageFromRects(6, 2, {{1, 1, 2, 2}}).CutRect({0, 0, 4, 2}).CreateBitmap());
    ASSERT_EQ(ink.GetSize(), QSize(4, 2));
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 160, 0), black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    const auto stretched = [&](const Cvx::CRect& to, RasterOp op, StretchMode mode, QRgb ground,
                               const Cvx::CRect& from = {0, 0, 4, 2}) {
        CBitmapExt target(QSize(2, 1));
        target.BeginDraw().fillRect(0, 0, 2, 1, QColor(ground));
        target.EndDraw();
        ink.StretchDraw(target, to, from, op, mode, QColor(green));
        return std::pair(target.Image().pixel(0, 0), target.Image().pixel(1, 0));
    };
    EXPECT_EQ(stretched({0, 0, 2, 1}, RasterOp::Copy, StretchMode::BlackOnWhite, red), std::pair(black, white));
    EXPECT_EQ(stretched({0, 0, 2, 1}, RasterOp::Copy, StretchMode::ColorOnColor, red), std::pair(white, white));
    EXPECT_EQ(stretched({0, 0, 2, 1}, RasterOp::And, StretchMode::BlackOnWhite, red), std::pair(black, red));
    EXPECT_EQ(stretched({0, 0, 2, 1}, RasterOp::BrushOrSource, StretchMode::BlackOnWhite, red),
              std::pair(green, white));
    EXPECT_EQ(stretched({1, 0, -1, 1}, RasterOp::Copy, StretchMode::BlackOnWhite, red), std::pair(white, black));
    // Given right to left, the source runs from its left column (here past the edge) down to the one after its right.
    EXPECT_EQ(stretched({0, 0, 2, 1}, RasterOp::Copy, StretchMode::BlackOnWhite, red, {4, 0, 0, 2}),
              std::pair(white, black));
    // A source that reaches past the picture's edge, on either side, leaves what lies under its outer part.
    EXPECT_EQ(stretched({0, 0, 2, 1}, RasterOp::Copy, StretchMode::BlackOnWhite, red, {2, 0, 6, 2}),
              std::pair(white, red));
    EXPECT_EQ(stretched({0, 0, 2, 1}, RasterOp::Copy, StretchMode::ColorOnColor, red, {-2, -1, 2, 3}),
              std::pair(red, white));
    EXPECT_EQ(stretched({0, 0, 2, 1}, RasterOp::Copy, StretchMode::BlackOnWhite, red, {-2, 0, 2, 2}),
              std::pair(red, black));

    CBitmapExt canvas(QSize(4, 4));
    QImage screen(4, 4, QImage::Format_RGB32);
    QPainter onScreen(&screen);
    EXPECT_THROW(canvas.Draw(onScreen, 0, 0, 1, 0, 4, 4, RasterOp::Copy), Cvx::CAssertionFailure);
    canvas.BeginDraw();
    EXPECT_THROW(canvas.BeginDraw(), Cvx::CAssertionFailure);
    EXPECT_THROW(ink.StretchDraw(canvas, {0, 0, 4, 4}, {0, 0, 4, 2}, RasterOp::Copy, StretchMode::BlackOnWhite),
                 Cvx::CAssertionFailure);
    canvas.EndDraw();
    EXPECT_THROW(canvas.EndDraw(), Cvx::CAssertionFailure);

    // A picture that cannot be drawn into is a named error, and leaves it free to be drawn into once it can. Another
    // painter on the very picture is the one refusal that Qt lets a test bring about.
    {
        QPainter busy(const_cast<QImage*>(&canvas.Image()));
        EXPECT_EQ(Testing::RaisedError([&] { canvas.BeginDraw(); }), "ERR_NO_GDI_RESOURCE");
    }
    canvas.BeginDraw().fillRect(0, 0, 1, 1, Qt::black);
    canvas.EndDraw();
    EXPECT_EQ(canvas.Image().pixel(0, 0), black);
}

// A grey bitmap shows its top row at the top, full ink black and none white.
TEST(BitmapTest, AGreyBitmapShowsUprightInItsGreys) {
    App();
    CGreyBitmap grey(2, 2, 4);
    std::ranges::copy(std::vector<int16_t>{4, 0, 2, 0}, grey.MutableCells().begin());
    const CBitmapExt bitmap(grey.ToDIB());
    const QImage& image = bitmap.Image();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(127, 127, 127));
}

// Copied unstretched onto a painter, the picture replaces, darkens or paints with the painter's brush what is there,
// and the painter is left composing as it was.
TEST(BitmapTest, DrawingMeetsWhatIsThereAsAsked) {
    App();
    const CBitmapExt ink = CBitmapExt(Testing::ImageFromRects(3, 1, {{1, 0, 2, 1}}).CreateBitmap());
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 160, 0), black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    const struct {
        RasterOp op;
        std::vector<QRgb> pixels;
    } cases[] = {
        {RasterOp::Copy, {red, white, black, white}},
        {RasterOp::And, {red, red, black, red}},
        {RasterOp::BrushOrSource, {red, white, green, white}},
    };
    for (const auto& c : cases) {
        QImage screen(4, 1, QImage::Format_RGB32);
        screen.fill(red);
        QPainter painter(&screen);
        painter.setBrush(QColor(green));
        ink.Draw(painter, 1, 0, 0, 0, 3, 1, c.op);
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        painter.end();
        std::vector<QRgb> pixels;
        for (int x = 0; x < 4; ++x)
            pixels.push_back(screen.pixel(x, 0));
        EXPECT_EQ(pixels, c.pixels) << static_cast<int>(c.op);
    }
}

// A source given right to left (or bottom to top) mirrors the copy, starting at its left (or top) pixel, as a
// destination given so does; when both are, the copy is straight again. The column or row the source then starts on
// past the picture's edge has nothing to give and leaves what is there.
TEST(BitmapTest, AReversedSourceMirrorsTheCopy) {
    App();
    QImage shades(10, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            shades.setPixel(x, y, qRgb(20 * x, 20 * y, 0));
    const CBitmapExt picture(shades);
    const QRgb ground = qRgb(0, 0, 255);
    const struct {
        Cvx::CRect destination;
        Cvx::CRect source;
        // The source pixel that lands on (x, y), or none.
        std::function<std::optional<QPoint>(int, int)> from;
    } cases[] = {
        {{0, 0, 10, 10},
         {10, 0, 0, 10},
         [](int x, int y) { return x == 0 ? std::nullopt : std::optional(QPoint(10 - x, y)); }},
        {{0, 0, 10, 10},
         {0, 10, 10, 0},
         [](int x, int y) { return y == 0 ? std::nullopt : std::optional(QPoint(x, 10 - y)); }},
        {{9, 0, -1, 10}, {9, 0, -1, 10}, [](int x, int y) { return std::optional(QPoint(x, y)); }},
    };
    for (const auto& c : cases) {
        CBitmapExt target(QSize(10, 10));
        target.BeginDraw().fillRect(0, 0, 10, 10, QColor(ground));
        target.EndDraw();
        picture.StretchDraw(target, c.destination, c.source, RasterOp::Copy, StretchMode::ColorOnColor);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const std::optional<QPoint> from = c.from(x, y);
                EXPECT_EQ(target.Image().pixel(x, y), from ? shades.pixel(*from) : ground)
                    << c.source.left << "," << c.source.top << " at " << x << "," << y;
            }
    }
}

TEST(TrainingViewTest, DraggedEdgesSnapAndKeepThePieceAtLeastOneStep) {
    struct Case {
        TrackerHandle handle;
        Cvx::CPoint from;
        Cvx::CPoint to;
        Cvx::CRect expected;
    };
    const Cvx::CRect bound{0, 0, 80, 40};
    const Cvx::CPoint right{40, 20}, bottom{20, 32}, top{20, 8};
    const Case cases[] = {
        {TrackerHandle::Right, right, {21, 10}, {0, 8, 20, 32}},   // the nearest multiple of 4
        {TrackerHandle::Right, right, {23, 10}, {0, 8, 24, 32}},   // halves go away from the bound
        {TrackerHandle::Right, right, {-30, 10}, {0, 8, 4, 32}},   // never narrower than a step
        {TrackerHandle::Right, right, {300, 10}, {0, 8, 80, 32}},  // nor past the bound
        {TrackerHandle::Bottom, bottom, {5, 2}, {0, 8, 40, 12}},   // above the top: one step below it
        {TrackerHandle::Top, top, {5, 39}, {0, 28, 40, 32}},       // below the bottom: one step above it
        // The edge moves as far as the pointer does, wherever on the handle it was pressed: a click moves nothing.
        {TrackerHandle::Right, {44, 20}, {47, 21}, {0, 8, 44, 32}},
        {TrackerHandle::Right, {44, 20}, {44, 20}, {0, 8, 40, 32}},
        {TrackerHandle::Bottom, {22, 36}, {22, 36}, {0, 8, 40, 32}},
    };
    for (const Case& c : cases) {
        CLeftBoundedTracker tracker({0, 8, 40, 32}, bound, 4, 5);
        tracker.BeginDrag(c.handle, c.from);
        tracker.DragTo(c.to);
        EXPECT_EQ(tracker.Rect(), c.expected) << static_cast<int>(c.handle) << " to " << c.to.x << "," << c.to.y;
    }
    // Mirrored, the piece grows to the left of its fixed start.
    CLeftBoundedTracker mirrored({80, 8, 40, 32}, {80, 0, 0, 40}, 4, 5);
    mirrored.BeginDrag(TrackerHandle::Right, {40, 20});
    mirrored.DragTo({13, 10});
    EXPECT_EQ(mirrored.Rect(), Cvx::CRect(80, 8, 12, 32));
    mirrored.DragTo({90, 10});
    EXPECT_EQ(mirrored.Rect(), Cvx::CRect(80, 8, 76, 32));
}

TEST(TrainingViewTest, OnlyTheFarEdgeAndTopAndBottomHaveHandles) {
    const CLeftBoundedTracker tracker({10, 10, 50, 40}, {10, 0, 100, 60}, 2, 5);
    EXPECT_EQ(tracker.HitTestHandles({52, 25}), TrackerHandle::Right);
    EXPECT_EQ(tracker.HitTestHandles({30, 42}), TrackerHandle::Bottom);
    EXPECT_EQ(tracker.HitTestHandles({7, 25}), TrackerHandle::None);   // the start edge
    EXPECT_EQ(tracker.HitTestHandles({30, 25}), TrackerHandle::None);  // the middle
}

Cvx::CUnicodeSet Letters(std::u16string_view text) {
    return {text.begin(), text.end()};
}

TEST(SymbolGridTest, LaysOutRowsOfAllowedCharactersAndNavigatesWithinThem) {
    CSymbolGrid grid;
    grid.SetAvailable(Letters(u"ABCDEFGHIJabc\u00e9"));
    grid.Layout(100, 30, 10, 10);  // 8 columns, 3 rows visible
    ASSERT_EQ(grid.Columns(), 8);
    EXPECT_EQ(grid.RowCount(), 4);  // 0x40, 0x48, 0x60 and 0xE8
    grid.SetCurrent(u'H');
    grid.OnKey(GridKey::Left, false, false);  // to the end of the row before
    EXPECT_EQ(grid.Current(), 0x47);
    grid.OnKey(GridKey::Home, false, true);
    grid.OnKey(GridKey::Left, false, false);  // wraps within the first row
    EXPECT_EQ(grid.Current(), 0x47);
    grid.OnKey(GridKey::Right, false, false);  // to the start of the next
    EXPECT_EQ(grid.Current(), 0x48);
    grid.OnKey(GridKey::End, false, true);
    EXPECT_EQ(grid.Current(), 0xEF);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.OnKey(GridKey::Right, false, false);  // and within the last
    EXPECT_EQ(grid.Current(), 0xE8);
}

TEST(SymbolGridTest, ShiftSelectsWhatTheCursorPassesAndSingleChoiceKeepsOne) {
    CSymbolGrid grid;
    grid.SetAvailable(Letters(u"ABCDEF"));
    grid.Layout(100, 30, 10, 10);
    grid.SetCurrent(u'B');
    grid.OnKey(GridKey::Shift, true, false);
    grid.OnKey(GridKey::Right, true, false);
    grid.OnKey(GridKey::Right, true, false);
    EXPECT_EQ(grid.Selected(), Letters(u"BCD"));
    // Shift pressed again on a selected character deselects on the way back.
    grid.OnKey(GridKey::Shift, true, false);
    grid.OnKey(GridKey::Left, true, false);
    EXPECT_EQ(grid.Selected(), Letters(u"B"));
    grid.OnKey(GridKey::Right, true, false);
    EXPECT_EQ(grid.Selected(), Letters(u"B"));
    grid.OnKey(GridKey::Left, false, false);
    grid.OnKey(GridKey::Right, true, false);  // without Shift pressed anew, nothing is selected
    EXPECT_EQ(grid.Selected(), Letters(u"B"));
    grid.OnKey(GridKey::Right, true, false);
    grid.OnKey(GridKey::Space, false, false);
    EXPECT_EQ(grid.Selected(), Letters(u"BE"));
    grid.SetSingleSelection(true);
    EXPECT_EQ(grid.Selected(), Letters(u"B"));
    grid.OnPress(u'E');
    EXPECT_EQ(grid.Selected(), Letters(u"E"));
    EXPECT_FALSE(grid.OnCharacter(u'x'));
}

// The owner hears of the selection whenever the switch meets one, even when it was a single character already.
/// Lays the grid out over the characters at the size and shows it.
void ShowGrid(CSymbolsWnd& symbols, std::u16string_view allowed, int width, int height) {
    symbols.SetAvailable(Letters(allowed));
    symbols.resize(width, height);
    symbols.show();
    QApplication::processEvents();
}

TEST(SymbolGridTest, SwitchingSingleChoiceTellsTheOwnerOfTheSelectionLeft) {
    App();
    CSymbolsWnd symbols;
    int told = 0;
    symbols.onSelectionChanged = [&] { told++; };
    symbols.SetSingleSelection(true);
    EXPECT_EQ(told, 0);
    symbols.SetAvailable(Letters(u"ABCDEF"));
    symbols.SetSelection(Letters(u"DB"));
    told = 0;
    symbols.SetSingleSelection(true);
    EXPECT_EQ(symbols.Grid().Selected(), Letters(u"B"));
    symbols.SetSingleSelection(false);
    EXPECT_EQ(told, 2);
}

// Column k starts at W * k / C rounded half away from zero: with an odd width the middle line lies right of the half.
TEST(SymbolGridTest, GridLinesLieWhereTheWidthDividesToTheNearestPixel) {
    App();
    CSymbolsWnd symbols;
    ShowGrid(symbols, u"ABC", 100, 200);
    const int columns = symbols.Grid().Columns();
    ASSERT_GE(columns, 2);
    ASSERT_LE(symbols.Grid().RowCount(), symbols.Grid().VisibleRows());  // no scroll bar: the grid is 99 wide
    const int start = symbols.Grid().RowStart(0);
    EXPECT_EQ(symbols.CellRect(start).left(), 1);
    EXPECT_EQ(symbols.CellRect(start + columns / 2).left(), 51);  // the line at 99 / 2 = 49.5 lies at 50
}

/// What a window was asked to paint.
struct CPaintRecorder : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// A step of the cursor or a change of one character's selection repaints the cells it concerns; scrolling, all.
TEST(SymbolGridTest, AChangeRepaintsOnlyTheCellsItConcerns) {
    App();
    CSymbolsWnd symbols;
    symbols.SetAvailable(Letters(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    symbols.resize(160, 80);
    symbols.show();
    symbols.SetCurrent(u'B', false);
    ASSERT_GT(symbols.Grid().RowCount(), symbols.Grid().VisibleRows() + 1);
    CPaintRecorder recorder;
    symbols.installEventFilter(&recorder);
    const auto painted = [&](const std::function<void()>& change) {
        QApplication::processEvents();
        recorder.painted = {};
        change();
        QApplication::processEvents();
        return recorder.painted;
    };
    const auto cells = [&](std::u16string_view codes) {
        QRegion region;
        for (const char16_t c : codes)
            region += symbols.CellRect(c);
        return region;
    };
    EXPECT_EQ(painted([&] { QTest::keyClick(&symbols, Qt::Key_Right); }), cells(u"BC"));
    EXPECT_EQ(painted([&] { QTest::keyClick(&symbols, Qt::Key_Space); }), cells(u"C"));
    EXPECT_EQ(painted([&] { symbols.SetShowFocusAlways(true); }), cells(u"C"));
    symbols.Grid().SetSingleSelection(true);
    EXPECT_EQ(painted([&] { QTest::mouseClick(&symbols, Qt::LeftButton, {}, symbols.CellRect(u'E').center()); }),
              cells(u"CE"));
    EXPECT_EQ(symbols.Grid().Selected(), Letters(u"E"));
    const QRect lastShown = symbols.CellRect(symbols.Grid().RowStart(symbols.Grid().VisibleRows() - 1));
    EXPECT_TRUE(painted([&] { QTest::keyClick(&symbols, Qt::Key_Down, Qt::ControlModifier); }).contains(lastShown));
}

// The owner hears of each step in the order it is taken: of the current character ("c") whenever another is asked for,
// and of the selection ("s") whenever it is applied to an allowed one, changed or not.
TEST(SymbolGridTest, TheOwnerHearsOfEachStepInTurn) {
    App();
    CSymbolsWnd symbols;
    ShowGrid(symbols, u"ABCDEFGH", 300, 120);
    std::string told;
    symbols.onCurrentChanged = [&] { told += 'c'; };
    symbols.onSelectionChanged = [&] { told += 's'; };
    const auto heard = [&](const std::function<void()>& change) {
        told.clear();
        change();
        return told;
    };
    const auto moveTo = [&](QPoint point, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, point, symbols.mapToGlobal(point), Qt::NoButton, buttons, {});
        QApplication::sendEvent(&symbols, &move);
    };
    const QRect b = symbols.CellRect(u'B'), e = symbols.CellRect(u'E');
    EXPECT_EQ(heard([&] { QTest::mouseClick(&symbols, Qt::LeftButton, {}, b.center()); }), "cs");
    // Shift on a selected character deselects on both sides of the step, the one after it already clear.
    EXPECT_EQ(heard([&] {
                  QTest::keyPress(&symbols, Qt::Key_Shift, Qt::ShiftModifier);
                  QTest::keyClick(&symbols, Qt::Key_Right, Qt::ShiftModifier);
                  QTest::keyRelease(&symbols, Qt::Key_Shift);
              }),
              "scs");
    // A drag applies its sense at every movement, also within one cell, but not where the pointer stays.
    EXPECT_EQ(heard([&] {
                  QTest::mousePress(&symbols, Qt::LeftButton, {}, e.center());
                  moveTo(e.topLeft() + QPoint(1, 1), Qt::LeftButton);
                  moveTo(e.topLeft() + QPoint(1, 1), Qt::LeftButton);
                  moveTo(e.center(), Qt::LeftButton);
                  QTest::mouseRelease(&symbols, Qt::LeftButton, {}, e.center());
              }),
              "csss");
    // A new layout gives up the current character and takes it back.
    EXPECT_EQ(heard([&] {
                  symbols.resize(310, 120);
                  QApplication::processEvents();
              }),
              "cc");
    EXPECT_EQ(symbols.Grid().Current(), u'E');
    // Asked for a code of no shown row while none is current, it tells all the same.
    symbols.SetCurrent(-1, false);
    EXPECT_EQ(heard([&] { symbols.SetCurrent(0x4e00, false); }), "c");
}

// Grid lines are drawn black, as a plain pen draws. Without a scroll bar a window narrower than one cell beside the
// bar's room still takes that room back.
TEST(SymbolGridTest, GridLinesAreBlackAndANarrowWindowKeepsTheBarsRoom) {
    App();
    CSymbolsWnd symbols;
    ShowGrid(symbols, u"AB", 200, 100);
    const QImage shot = symbols.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 5), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(30, 0), QColor(Qt::black));

    const QFontMetrics metrics(symbols.font());
    const int cell = std::max((metrics.height() + 3) / 2,
                              1 + std::max(metrics.horizontalAdvance(u'A'), metrics.horizontalAdvance(u'B')));
    const int bar = QScrollBar(Qt::Vertical).sizeHint().width();
    symbols.resize(bar + 2, 100);
    QApplication::processEvents();
    ASSERT_EQ(symbols.Grid().Columns(), 1);
    // The cell runs from the first line to the last, which lies at the grid's width.
    EXPECT_EQ(symbols.CellRect(u'A').width() + 1, cell + bar);
}

// The last line of each way ends where the grid does, and the corner where the two would meet stays clear.
TEST(SymbolGridTest, GridLinesStopAtTheGridsLastPixel) {
    App();
    CSymbolsWnd symbols;
    ShowGrid(symbols, u"AB", 200, 100);
    ASSERT_LE(symbols.Grid().RowCount(), symbols.Grid().VisibleRows());
    const int columns = symbols.Grid().Columns();
    const QRect last = symbols.CellRect(symbols.Grid().RowStart(symbols.Grid().RowCount() - 1) + columns - 1);
    const int right = last.right() + 1, bottom = last.bottom() + 1;
    ASSERT_EQ(right, 199);  // the grid is one pixel narrower than the window
    const QImage shot = symbols.grab().toImage();
    EXPECT_EQ(shot.pixelColor(right - 1, bottom), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(right, bottom - 1), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(right, bottom), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(right, 0), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(right / 2, bottom + 1), QColor(Qt::black));
}

// Another button's release during a drag leaves the drag going; the left button's ends it. Only the left button's
// double click takes the character.
TEST(SymbolGridTest, OnlyTheLeftButtonEndsADragOrTakesACharacter) {
    App();
    CSymbolsWnd symbols;
    ShowGrid(symbols, u"ABCDEFGH", 300, 120);
    const auto send = [&](QEvent::Type type, char16_t code, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint point = symbols.CellRect(code).center();
        QMouseEvent event(type, point, symbols.mapToGlobal(point), button, buttons, {});
        QApplication::sendEvent(&symbols, &event);
    };
    send(QEvent::MouseButtonPress, u'B', Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonPress, u'B', Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    send(QEvent::MouseButtonRelease, u'B', Qt::RightButton, Qt::LeftButton);
    send(QEvent::MouseMove, u'C', Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(symbols.Grid().Selected(), Letters(u"BC"));
    send(QEvent::MouseButtonRelease, u'C', Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, u'D', Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(symbols.Grid().Current(), u'D');
    EXPECT_EQ(symbols.Grid().Selected(), Letters(u"BC"));
    int taken = 0;
    symbols.onActivated = [&] { taken++; };
    send(QEvent::MouseButtonDblClick, u'D', Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(taken, 0);
    send(QEvent::MouseButtonDblClick, u'D', Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(taken, 1);
}

// A notch of the wheel scrolls as many rows as the desktop's setting has lines; with Ctrl or Shift it scrolls none.
TEST(SymbolGridTest, AWheelNotchScrollsTheDesktopsNumberOfLines) {
    App();
    CSymbolsWnd symbols;
    ShowGrid(symbols, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 60, 60);
    ASSERT_GT(symbols.Grid().RowCount(), symbols.Grid().VisibleRows() + 4);
    const int before = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(2);
    ASSERT_EQ(GetWheelScrollLines(), 2);
    const auto notch = [&](int delta, Qt::KeyboardModifiers held = {}) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, symbols.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, held, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&symbols, &wheel);
        return symbols.Grid().TopRow();
    };
    EXPECT_EQ(notch(-120), 2);
    EXPECT_EQ(notch(-120, Qt::ControlModifier), 2);
    EXPECT_EQ(notch(120), 0);
    QApplication::setWheelScrollLines(before);
}

// Keys held with Alt are the dialog's: they neither move nor choose, and Alt itself applies no drag.
TEST(SymbolGridTest, KeysWithAltAreLeftToTheDialog) {
    App();
    CSymbolsWnd symbols;
    ShowGrid(symbols, u"abc", 200, 100);
    symbols.SetCurrent(u'a', false);
    QTest::keyClick(&symbols, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(&symbols, 'b', Qt::AltModifier);
    QTest::keyPress(&symbols, Qt::Key_Shift);
    QTest::keyClick(&symbols, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyRelease(&symbols, Qt::Key_Shift);
    EXPECT_EQ(symbols.Grid().Current(), u'a');
    EXPECT_TRUE(symbols.Grid().Selected().empty());
    QTest::keyClick(&symbols, 'b');
    EXPECT_EQ(symbols.Grid().Current(), u'b');
}

// Tab and Shift+Tab are the grid's keys before they move the focus on: with no current character the top row's first
// becomes current, and Shift+Tab after Shift selects the current one. Where the focus cannot go on, the key is left.
TEST(SymbolGridTest, TabAndShiftTabReachTheGridBeforeTheFocusMoves) {
    App();
    QWidget dialog;
    auto* symbols = new CSymbolsWnd(&dialog);
    auto* field = new QLineEdit(&dialog);
    field->move(0, 110);
    // The top row starts at the first allowed character.
    ShowGrid(*symbols, u"@ABCDE", 200, 100);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    std::string told;
    symbols->onCurrentChanged = [&] { told += 'c'; };
    symbols->onSelectionChanged = [&] { told += 's'; };
    for (const bool isBacktab : {false, true}) {
        symbols->SetCurrent(-1, false);
        symbols->setFocus();
        told.clear();
        if (isBacktab)
            QTest::keyClick(symbols, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(symbols, Qt::Key_Tab);
        EXPECT_EQ(symbols->Grid().Current(), u'@') << isBacktab;
        EXPECT_EQ(told, "c") << isBacktab;
        EXPECT_TRUE(field->hasFocus()) << isBacktab;
    }
    symbols->setFocus();
    told.clear();
    QTest::keyPress(symbols, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(symbols, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyRelease(symbols, Qt::Key_Shift);
    EXPECT_EQ(symbols->Grid().Selected(), Letters(u"@"));
    EXPECT_EQ(told, "s");
    EXPECT_TRUE(field->hasFocus());
    // Alone in its window the grid has nowhere to pass the focus, and leaves the key unused.
    CSymbolsWnd alone;
    ShowGrid(alone, u"@AB", 200, 100);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&alone, &tab);
    EXPECT_EQ(alone.Grid().Current(), u'@');
    EXPECT_FALSE(tab.isAccepted());
}

TEST(SymbolGridTest, TheCurrentCharacterIsTwentyFourPointsHighOrAsHighAsTheWindowAllows) {
    App();
    // The font is fitted to the height that the window is first shown at, and kept until a face is set again.
    CCurCharWnd view("Serif");
    view.resize(60, 20);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.font().pixelSize(), 18);
    view.resize(60, 200);
    QApplication::processEvents();
    EXPECT_EQ(view.font().pixelSize(), 18);
    view.SetFaceName("Serif");
    EXPECT_EQ(view.font().pixelSize(), -PointSizeToHeight(24));
    // Without a face of its own it draws in the system's interface font.
    CCurCharWnd plain("");
    EXPECT_EQ(plain.font().family(), GetDefaultGuiFont().family());
    // The character stands on the window's colour alone, without a frame.
    const QImage shot = view.grab().toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(59, 199), QPoint(30, 0)})
        EXPECT_EQ(shot.pixelColor(corner), view.palette().color(QPalette::Base)) << corner.x() << "," << corner.y();
    // At 2 pixels high no character is left, and the face keeps its usual size.
    view.resize(60, 2);
    view.SetFaceName("Serif");
    EXPECT_EQ(view.font().pixelSize(), -1);
    EXPECT_EQ(view.font().pointSize(), QApplication::font().pointSize());
    // Half a point rounds away from zero, both ways.
    const int dpi = static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    EXPECT_EQ(PointSizeToHeight(0), 0);
    EXPECT_EQ(PointSizeToHeight(9), -Cvx::RoundDiv(9 * dpi, 72));
    EXPECT_EQ(PointSizeToHeight(-9), Cvx::RoundDiv(9 * dpi, 72));
}

TEST(InsertSymbolTest, ASymbolChosenByKeyboardReachesTheNameField) {
    App();
    CPatternNameControl name;
    name.setText("ab");
    name.setSelection(1, 1);
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<CInsertSymbolDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QWidget* grid = dialog->findChild<QWidget*>("3524");
        // The selected allowed character starts as the current one; two steps right choose 'd'.
        EXPECT_EQ(dialog->findChild<QLineEdit*>("3527")->text(), "0062");
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Space);
        EXPECT_EQ(dialog->findChild<QLineEdit*>("3527")->text(), "0064");
        QTest::mouseClick(dialog->findChild<QWidget*>("1"), Qt::LeftButton);
    });
    InsertSymbolIntoControl(Letters(u"abcdef"), name);
    EXPECT_EQ(name.text(), "ad");
    EXPECT_EQ(name.selectedText(), "d");
}

// A script chosen in the list moves the current character to the script's first allowed one, also when it is the
// script shown; the list following the current character leaves it.
TEST(InsertSymbolTest, OnlyAChoiceOfScriptMovesTheCurrentCharacter) {
    App();
    CInsertSymbolDlg dialog(Letters(u"abc\u03B1\u03B2"), {}, "", true);
    dialog.show();
    QComboBox& scripts = dialog.Scripts();
    ASSERT_EQ(scripts.count(), 2);
    dialog.Symbols().SetCurrent(u'c', false);
    EXPECT_EQ(scripts.currentIndex(), 0);
    EXPECT_EQ(dialog.Symbols().Grid().Current(), u'c');
    emit scripts.activated(0);
    EXPECT_EQ(dialog.Symbols().Grid().Current(), u'a');
    QTest::keyClick(&scripts, Qt::Key_Down);
    EXPECT_EQ(dialog.Symbols().Grid().Current(), u'\u03B1');
}

TEST(InsertSymbolTest, OkWithoutAChoiceKeepsTheDialogOpen) {
    App();
    CInsertSymbolDlg dialog(Letters(u"xyz"), {}, "", true);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QWidget*>("1"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Scripts().count(), 1);
}

TEST(InsertSymbolTest, OpensWhereItWasClosedWithinTheScreen) {
    App();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        CInsertSymbolDlg dialog(Letters(u"xyz"), {}, "", false);
        dialog.show();
        dialog.move(screen.right() - 50, screen.top() + 40);
        dialog.reject();
    }
    CInsertSymbolDlg dialog(Letters(u"xyz"), {}, "", false);
    dialog.show();
    // Moved back onto the screen, keeping its size.
    EXPECT_EQ(dialog.frameGeometry().right(), screen.right());
    EXPECT_EQ(dialog.frameGeometry().top(), screen.top() + 40);
    Cvx::ResetSettings();
}

// A dialog closed by hiding it, as the teach dialog's holder closes it, keeps its place as well.
TEST(InsertSymbolTest, AHiddenDialogSavesWhereItWas) {
    App();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        CInsertSymbolDlg dialog(Letters(u"xyz"), {}, "", false);
        dialog.show();
        dialog.move(screen.left() + 30, screen.top() + 40);
        dialog.hide();
    }
    CInsertSymbolDlg dialog(Letters(u"xyz"), {}, "", false);
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(screen.left() + 30, screen.top() + 40));
    Cvx::ResetSettings();
}

// Giving up on a control is the validating pass's, on the control prepared last, whose text is selected only when it
// was prepared as an edit field; a value refused as it is stored goes its own way.
TEST(DialogExchangeTest, AFailureFocusesTheControlPreparedLast) {
    App();
    struct CCheckingDialog : CDialogExt {
        CCheckingDialog() : CDialogExt("REC_IDD_INSERT_SYMBOL", nullptr) {
            first.setObjectName("3503");
            second.setObjectName("3527");
            first.setText("first");
            second.setText("second");
        }
        Exchange failIn = Exchange::Validate;
        bool isRefusal = false;
        bool isSecondAnEdit = true;
        bool isPrepared = true;
        QLineEdit first{this};
        QLineEdit second{this};
        void DoDataExchangeExt(CDataExchangeExt& exchange) override {
            if (exchange.mode != failIn)
                return;
            if (isPrepared) {
                exchange.PrepareCtrl(3503, true);
                exchange.PrepareCtrl(3527, isSecondAnEdit);
            }
            if (isRefusal)
                exchange.Refuse();
            exchange.Fail();
        }
    };
    CCheckingDialog dialog;
    dialog.show();
    EXPECT_FALSE(dialog.ExchangeData(true));
    EXPECT_EQ(dialog.focusWidget(), &dialog.second);
    EXPECT_EQ(dialog.second.selectedText(), "second");
    dialog.second.deselect();
    dialog.first.setFocus();
    dialog.isSecondAnEdit = false;
    EXPECT_FALSE(dialog.ValidateData());
    EXPECT_EQ(dialog.focusWidget(), &dialog.second);
    EXPECT_TRUE(dialog.second.selectedText().isEmpty());

    dialog.failIn = CDialogExt::Exchange::Save;
    dialog.isRefusal = true;
    EXPECT_FALSE(dialog.ExchangeData(true));
    dialog.isRefusal = false;
    EXPECT_THROW(dialog.ExchangeData(true), Cvx::CAssertionFailure);
    // Nothing prepared, nothing to give up on.
    dialog.failIn = CDialogExt::Exchange::Validate;
    dialog.isPrepared = false;
    EXPECT_THROW(dialog.ValidateData(), Cvx::CAssertionFailure);
    CDataExchangeExt exchange(CDialogExt::Exchange::Validate, dialog);
    EXPECT_THROW(exchange.PrepareCtrl(0, false), Cvx::CAssertionFailure);
}

// Both directions of the full exchange run each pass once: loading puts the member into its field, and storing, as
// OK does, checks the field first and takes it only when it passes.
TEST(DialogExchangeTest, TheFullExchangeRunsEachPassOnceAndStoresOnlyWhatPasses) {
    App();
    using enum CDialogExt::Exchange;
    struct CNameDialog : CDialogExt {
        CNameDialog() : CDialogExt("REC_IDD_INSERT_SYMBOL", nullptr) { field.setObjectName("3503"); }
        QLineEdit field{this};
        QString name = "old";
        std::vector<Exchange> passes;
        void DoDataExchangeExt(CDataExchangeExt& exchange) override {
            passes.push_back(exchange.mode);
            exchange.PrepareCtrl(3503, true);
            if (exchange.mode == Load)
                field.setText(name);
            else if (exchange.mode == Save)
                name = field.text();
            else if (field.text().isEmpty())
                exchange.Fail();
        }
    };
    CNameDialog dialog;
    EXPECT_TRUE(dialog.UpdateDataExt(false));
    EXPECT_EQ(dialog.field.text(), "old");
    dialog.field.setText("new");
    EXPECT_TRUE(dialog.UpdateDataExt(true));
    EXPECT_EQ(dialog.name, "new");
    dialog.field.clear();
    EXPECT_FALSE(dialog.UpdateDataExt(true));
    EXPECT_EQ(dialog.name, "new");
    EXPECT_EQ(dialog.passes, (std::vector{Load, Validate, Save, Validate}));

    dialog.show();
    QDialog& ok = dialog;
    ok.accept();
    EXPECT_TRUE(dialog.isVisible());
    dialog.field.setText("newer");
    ok.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.name, "newer");
}

// A dialog hidden and shown again is live again: it loads its members and enables its controls as the first time.
TEST(DialogExchangeTest, ADialogShownAgainUpdatesItsControlsAgain) {
    App();
    struct CCountingDialog : CDialogExt {
        CCountingDialog() : CDialogExt("REC_IDD_INSERT_SYMBOL", nullptr) { Initialize(); }
        int loads = 0;
        int updates = 0;
        void DoDataExchangeExt(CDataExchangeExt& exchange) override { loads += exchange.mode == Exchange::Load; }
        void UpdateControls() override { ++updates; }
    };
    CCountingDialog dialog;
    for (int shown = 1; shown <= 2; ++shown) {
        dialog.show();
        dialog.Changed();
        EXPECT_EQ(dialog.loads, shown);
        EXPECT_EQ(dialog.updates, 2 * shown);
        dialog.hide();
        dialog.Changed();
        EXPECT_EQ(dialog.updates, 2 * shown);
    }
}

TEST(PatternNameControlTest, ShowsTheSettingsFaceAtTheDialogsSize) {
    App();
    Cvx::ResetSettings();
    QDialog dialog;
    QFont dialogFont("Serif", 13, QFont::Bold, true);
    dialogFont.setUnderline(true);
    dialog.setFont(dialogFont);
    CPatternNameControl name(&dialog);
    EXPECT_EQ(name.font().family(), "Arial");
    EXPECT_EQ(name.font().pointSize(), 13);
    EXPECT_FALSE(name.font().styleStrategy() & QFont::NoFontMerging);
    // Plain text, whatever the dialog's font is.
    EXPECT_EQ(name.font().weight(), QFont::Normal);
    EXPECT_FALSE(name.font().italic() || name.font().underline());

    // The faces are read once for the session: what a host writes after the first control was made changes neither
    // the next control nor a face set again.
    Cvx::SetSetting("Fonts", "ControlFontName", "DejaVu Sans");
    Cvx::SetSetting("Fonts", "ControlFontSize", "9");
    Cvx::SetSetting("Fonts", "RichEditAutoFont", "false");
    CPatternNameControl next(&dialog);
    EXPECT_EQ(next.font().family(), "Arial");
    EXPECT_EQ(next.font().pointSize(), 13);
    name.SetFont("Serif", 11);
    EXPECT_FALSE(name.font().styleStrategy() & QFont::NoFontMerging);
    EXPECT_FALSE(name.font().bold() || name.font().italic());

    // Without the automatic font, characters that the face lacks are not borrowed from another.
    Cvx::ResetSettings();
    Cvx::SetSetting("Fonts", "ControlFontSize", "9");
    Cvx::SetSetting("Fonts", "RichEditAutoFont", "false");
    CPatternNameControl without(&dialog);
    EXPECT_EQ(without.font().pointSize(), 9);
    EXPECT_TRUE(without.font().styleStrategy() & QFont::NoFontMerging);
    Cvx::ResetSettings();
}

// Only the last change can be undone, a run of typing being one, and there is nothing to redo; a symbol put in sets
// the whole text, as the program does, and leaves nothing to undo.
TEST(PatternNameControlTest, UndoesOnlyTheLastTypedChange) {
    App();
    QDialog dialog;
    CPatternNameControl name(&dialog);
    dialog.show();
    name.setText("ab");
    EXPECT_FALSE(name.CanUndo());
    name.setCursorPosition(2);
    QTest::keyClicks(&name, "cd");
    EXPECT_TRUE(name.CanUndo());
    name.setSelection(1, 2);
    name.ReplaceSel("xy");
    ASSERT_EQ(name.text(), "axyd");
    EXPECT_EQ(name.selectedText(), "xy");
    EXPECT_FALSE(name.CanUndo());
    QTest::keySequence(&name, QKeySequence::Undo);
    EXPECT_EQ(name.text(), "axyd");
    name.setCursorPosition(4);
    QTest::keyClicks(&name, "fg");
    QTest::keySequence(&name, QKeySequence::Undo);
    EXPECT_EQ(name.text(), "axyd");
    QTest::keySequence(&name, QKeySequence::Undo);
    QTest::keySequence(&name, QKeySequence::Redo);
    EXPECT_EQ(name.text(), "axyd");
}

// The edit commands asked for from the keyboard open at the middle of the field; asked for at a negative screen
// coordinate, at the middle in that coordinate alone. Paste follows text on offer, even empty text.
TEST(PatternNameControlTest, OpensItsMenuAtTheMiddleWhereAskedAndPastesOfferedText) {
    App();
    QDialog dialog;
    CPatternNameControl name(&dialog);
    dialog.show();
    name.setText("ab");
    name.setCursorPosition(2);
    QTest::keyClicks(&name, "h");
    auto* offered = new QMimeData;
    offered->setText("");
    QGuiApplication::clipboard()->setMimeData(offered);
    const auto menuFor = [&](QContextMenuEvent::Reason reason, QPoint at) {
        std::optional<QPoint> shownAt;
        std::vector<bool> enabled;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            shownAt = menu->pos();
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    enabled.push_back(action->isEnabled());
            menu->close();
        });
        QContextMenuEvent request(reason, name.mapFromGlobal(at), at);
        QApplication::sendEvent(&name, &request);
        return std::pair(shownAt, enabled);
    };
    const QPoint middle = name.mapToGlobal(QPoint(name.width() / 2, name.height() / 2));
    const struct {
        QContextMenuEvent::Reason reason;
        QPoint at;
        QPoint shown;
    } cases[] = {{QContextMenuEvent::Keyboard, name.mapToGlobal(QPoint(1, 1)), middle},
                 {QContextMenuEvent::Mouse, QPoint(-300, middle.y() + 2), QPoint(middle.x(), middle.y() + 2)},
                 {QContextMenuEvent::Mouse, QPoint(middle.x() + 3, -40), QPoint(middle.x() + 3, middle.y())}};
    for (const auto& c : cases) {
        const auto [shownAt, enabled] = menuFor(c.reason, c.at);
        ASSERT_TRUE(shownAt) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(*shownAt, c.shown) << c.at.x() << "," << c.at.y();
        // Undo, cut, copy, paste, delete, select all: nothing is selected.
        ASSERT_EQ(enabled.size(), 6u);
        EXPECT_TRUE(enabled[0] && !enabled[1] && !enabled[2] && enabled[3] && !enabled[4] && enabled[5]);
    }
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(menuFor(QContextMenuEvent::Keyboard, middle).second[3]);
}

// With its own menu switched off the field leaves the request to the line edit, whose menu can also redo.
TEST(PatternNameControlTest, WithoutItsOwnMenuOffersTheLineEditsMenu) {
    App();
    QDialog dialog;
    CPatternNameControl name(&dialog);
    dialog.show();
    const auto offered = [&] {
        QStringList texts;
        const auto read = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    texts.push_back(action->text());
            menu->close();
        };
        // The field's own menu waits for a choice; the line edit's pops up and returns at once.
        QTimer reader;
        reader.setSingleShot(true);
        QObject::connect(&reader, &QTimer::timeout, read);
        reader.start(0);
        const QPoint at = name.mapToGlobal(QPoint(2, 2));
        QContextMenuEvent request(QContextMenuEvent::Mouse, name.mapFromGlobal(at), at);
        QApplication::sendEvent(&name, &request);
        if (texts.isEmpty())
            read();
        return texts;
    };
    EXPECT_TRUE(name.IsContextMenuEnabled());
    const QStringList own = offered();
    EXPECT_EQ(own.size(), 6);
    EXPECT_FALSE(own.join(' ').contains("Redo"));
    name.EnableContextMenu(false);
    EXPECT_TRUE(offered().join(' ').contains("Redo"));
}

TEST(DialogHelpersTest, ComboItemsAreKnownByTheirNumbers) {
    App();
    QComboBox combo;
    AddComboItem(combo, 7, "seven");
    AddComboItem(combo, 3, "three");
    EXPECT_EQ(GetSelectedComboItem(combo), -1);
    const struct {
        int data;
        bool isFound;
        int selected;
    } cases[] = {{3, true, 3}, {5, false, -1}, {7, true, 7}, {-1, true, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SelectComboItem(combo, c.data), c.isFound) << c.data;
        EXPECT_EQ(GetSelectedComboItem(combo), c.selected) << c.data;
    }
}

TEST(DialogHelpersTest, ControlsByIdAndTheTopOfTheOwnerChain) {
    App();
    QWidget top;
    QDialog dialog(&top);
    auto* code = new QLineEdit(&dialog);
    code->setObjectName("3527");
    SetControlText(&dialog, 3527, "00E9");
    EXPECT_EQ(GetControl(&dialog, 3527), code);
    EXPECT_EQ(code->text(), "00E9");
    EXPECT_EQ(GetTopOwnerWindow(&dialog), &top);
    // A disabled owner ends the climb below it.
    top.setEnabled(false);
    EXPECT_EQ(GetTopOwnerWindow(&dialog), &dialog);
}

TEST(PatternNameControlTest, CheckBoxesCarryTheWeightItalicAndPosition) {
    App();
    QCheckBox bold, italic, subscript, superscript;
    uint32_t style = RVS_NotBold | RVS_Italic;
    PositionMark position = PositionMark::Superscript;
    const auto exchange = [&](CDialogExt::Exchange mode) {
        DDX_BoldFlag(mode, bold, style);
        DDX_FlagBit(mode, italic, style, RVS_Italic);
        DDX_ScriptPosition(mode, subscript, superscript, position);
    };
    exchange(CDialogExt::Exchange::Load);
    EXPECT_FALSE(bold.isChecked());
    EXPECT_TRUE(italic.isChecked());
    EXPECT_FALSE(subscript.isChecked());
    EXPECT_TRUE(superscript.isChecked());
    bold.setChecked(true);
    italic.setChecked(false);
    subscript.setChecked(true);
    exchange(CDialogExt::Exchange::Save);
    EXPECT_EQ(style, RVS_Bold);
    EXPECT_EQ(position, PositionMark::Subscript);  // the lower box wins when both are checked
    bold.setChecked(false);
    subscript.setChecked(false);
    superscript.setChecked(false);
    exchange(CDialogExt::Exchange::Save);
    EXPECT_EQ(style, RVS_NotBold);
    EXPECT_EQ(position, PositionMark::None);
}

/// Hears of help that could not be shown.
struct CHelpFailures : CHelpErrorHandler {
    QStringList missing;
    int failedRuns = 0;
    bool isToTry = false;
    bool OnNoHelpFile(const QString& helpFile) override {
        missing << helpFile;
        return isToTry;
    }
    void OnCantRunHelp() override { ++failedRuns; }
};

TEST(DialogHelpTest, TheCaptionButtonAndF1OpenTheTopicAndARightClickDoesNot) {
    App();
    CHelpFailures failures;
    CHelpErrorHandler* const previous = SetHelpErrorHandler(&failures);
    CDialogExt dialog("no-such-topic", nullptr);
    dialog.Initialize();
    dialog.show();
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    const auto asksForTopic = [&](auto send) {
        failures.missing.clear();
        send();
        QApplication::processEvents();
        return failures.missing.size() == 1 && failures.missing[0].endsWith("no-such-topic.html");
    };
    EXPECT_TRUE(asksForTopic([&] { QWhatsThis::enterWhatsThisMode(); }));
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_TRUE(asksForTopic([&] { QTest::keyClick(&dialog, Qt::Key_F1); }));
    // F1 with a modifier keeps its ordinary meaning.
    for (const Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier})
        EXPECT_FALSE(asksForTopic([&] { QTest::keyClick(&dialog, Qt::Key_F1, held); })) << held;
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 5}, dialog.mapToGlobal(QPoint(5, 5)));
    EXPECT_FALSE(asksForTopic([&] { QApplication::sendEvent(&dialog, &rightClick); }));
    // The topic is asked for once the modes are ended: a widget that held the mouse lets it go.
    QWidget holder;
    holder.show();
    holder.grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), &holder);
    EXPECT_TRUE(asksForTopic([&] { QWhatsThis::enterWhatsThisMode(); }));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    SetHelpErrorHandler(previous);
}

// A dialog's topic is the name of its template unless it sets one, and the help has a page for every dialog's.
TEST(DialogHelpTest, TheTopicIsTheTemplateNameUnlessTheDialogSetsOne) {
    App();
    struct CTopicDialog : CDialogExt {
        explicit CTopicDialog(const QString& topic) : CDialogExt("REC_IDD_INSERT_SYMBOL", nullptr) {
            helpTopic = topic;
        }
    };
    EXPECT_EQ(CTopicDialog({}).HelpTopic(), "REC_IDD_INSERT_SYMBOL");
    EXPECT_EQ(CTopicDialog("other").HelpTopic(), "other");
    for (const char* name : {"REC_IDD_USER_PATTERN_TRAIN", "REC_IDD_USER_PATTERN_EDIT",
                             "REC_IDD_USER_PATTERN_PROPERTIES", "REC_IDD_INSERT_SYMBOL"})
        EXPECT_TRUE(QFileInfo(QDir(GetHelpFilePath()).filePath(QString(name) + ".html")).isReadable()) << name;
}

// A dialog that lets the user point at a control asks for help on a right click inside its client area only.
TEST(DialogHelpTest, WithControlHelpARightClickInsideTheDialogAsksForTheTopic) {
    App();
    struct CControlHelpDialog : CDialogExt {
        CControlHelpDialog() : CDialogExt("no-such-topic", nullptr) { isControlHelp = true; }
    } dialog;
    CHelpFailures failures;
    CHelpErrorHandler* const previous = SetHelpErrorHandler(&failures);
    dialog.resize(100, 80);
    dialog.Initialize();
    dialog.show();
    const auto rightClickAt = [&](QPoint point) {
        failures.missing.clear();
        QContextMenuEvent click(QContextMenuEvent::Mouse, point, dialog.mapToGlobal(point));
        QApplication::sendEvent(&dialog, &click);
        return failures.missing.size();
    };
    EXPECT_EQ(rightClickAt({5, 5}), 1);
    EXPECT_EQ(rightClickAt({99, 79}), 1);
    EXPECT_EQ(rightClickAt({100, 40}), 0);
    EXPECT_EQ(rightClickAt({-1, 40}), 0);
    SetHelpErrorHandler(previous);
}

TEST(DialogHelpTest, AHandlerOfItsOwnHearsOfAMissingTopicAndMayHaveItTriedAnyway) {
    App();
    CHelpFailures failures;
    CHelpErrorHandler* const previous = SetHelpErrorHandler(&failures);
    CDialogExt dialog("no-such-topic", nullptr);
    dialog.ShowHelp();
    ASSERT_EQ(failures.missing.size(), 1);
    EXPECT_TRUE(failures.missing[0].endsWith("no-such-topic.html"));
    EXPECT_EQ(failures.failedRuns, 0);
    SetHelpErrorHandler(nullptr);
    dialog.ShowHelp();  // nobody to tell
    EXPECT_EQ(failures.missing.size(), 1);
    EXPECT_EQ(SetHelpErrorHandler(previous), nullptr);
}

// Once the viewer has failed to show a page, help is not tried again while the program runs, and every later request
// is told as a failure.
TEST(DialogHelpTest, AViewerThatFailedIsNotAskedAgain) {
    App();
    CHelpFailures failures;
    failures.isToTry = true;
    CHelpErrorHandler* const previous = SetHelpErrorHandler(&failures);
    CDialogExt dialog("no-such-topic", nullptr);
    QObject brokenViewer;  // it has no slot of that name, so the page is not taken
    QDesktopServices::setUrlHandler("file", &brokenViewer, "showPage");
    EXPECT_FALSE(dialog.ShowHelp());
    EXPECT_EQ(failures.failedRuns, 1);

    QTextBrowser viewer;
    QDesktopServices::setUrlHandler("file", &viewer, "setSource");
    EXPECT_FALSE(dialog.ShowHelp());
    EXPECT_EQ(failures.failedRuns, 2);
    EXPECT_TRUE(viewer.source().isEmpty());
    QDesktopServices::unsetUrlHandler("file");
    SetHelpErrorHandler(previous);
}

// The dialogs' own handler tells the user in an error box, not on a console that nobody reads: a missing help file in
// the window library's box, help that cannot run in the framework's, which a host without a user interface takes as
// a warning.
TEST(DialogHelpTest, TheDefaultHandlerShowsAnErrorBox) {
    App();
    std::vector<std::pair<QMessageBox::Icon, QString>> boxes;
    const auto answerBox = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxes.emplace_back(box->icon(), box->text());
            box->accept();
        });
    };
    CHelpErrorHandler* const standard = SetHelpErrorHandler(nullptr);
    SetHelpErrorHandler(standard);
    std::vector<std::string> warnings;
    const Cvx::WarningSink previous = Cvx::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    CDialogExt dialog("no-such-topic", nullptr);
    answerBox();
    dialog.ShowHelp();
    {
        const CTrainingDialogs dialogs;
        answerBox();
        standard->OnCantRunHelp();
    }
    EXPECT_TRUE(warnings.empty());
    standard->OnCantRunHelp();
    Cvx::SetWarningSink(previous);
    const std::string cantRun = Cvx::CMessage("MSG_HELP_CANT_RUN_HELP").Text();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].second.contains("no-such-topic.html")) << boxes[0].second.toStdString();
    EXPECT_EQ(boxes[1].first, QMessageBox::Critical);
    EXPECT_EQ(boxes[1].second.toStdString(), cantRun);
    EXPECT_EQ(warnings, std::vector<std::string>{cantRun});
}

}  // namespace
}  // namespace Draveth
