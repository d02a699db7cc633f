#pragma once

// What the tests do as the user of the teach dialog.

#include <leptonica/allheaders.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "client/Reader.h"
#include "support/RenderedLine.h"
#include "training/TeachCacheDialog.h"

namespace Draveth::Testing {

using Step = std::function<void(CTeachCacheDialog&)>;

inline Client::CPageImage PrintLine(const std::string& text, double size = 50) {
    const CRenderedLine line = RenderLine(text, {.font = WideSerifFont, .size = size});
    Client::CPageImage page{Client::CPicture(line.image.Width() + 200, line.image.Height() + 200, 1), 300};
    line.image.ForEachRun([&](int y, CRun run) {
        pixRasterop(page.picture.Get(), 100 + run.start, 100 + y, run.Length(), 1, PIX_SET, nullptr, 0, 0);
    });
    return page;
}

/// Key events that carry characters beyond the keyboard's own.
inline void TypeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

inline CTeachCacheDialog* ShownDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<CTeachCacheDialog*>(widget); dialog && dialog->IsShowingFragment())
            return dialog;
    return nullptr;
}

/// Selects the widest piece, which is the whole symbol, types its name, does what else is asked and trains it.
inline Step Teach(QString name, Step beforeTraining = {}) {
    return [name, beforeTraining](CTeachCacheDialog& dialog) {
        auto* view = dynamic_cast<CTrainingImageView*>(dialog.findChild<QWidget*>("3509"));
        QWidget* previous = dialog.findChild<QWidget*>("3505");
        QWidget* next = dialog.findChild<QWidget*>("3506");
        while (previous->isEnabled())
            QTest::mouseClick(previous, Qt::LeftButton);
        int widest = 0, width = 0, last = 0;
        for (;; ++last) {
            if (view->Selection().Width() > width)
                widest = last, width = view->Selection().Width();
            if (!next->isEnabled())
                break;
            QTest::mouseClick(next, Qt::LeftButton);
        }
        for (; last > widest; --last)
            QTest::mouseClick(previous, Qt::LeftButton);
        auto* letters = dialog.findChild<QLineEdit*>("3503");
        letters->selectAll();
        TypeText(letters, name);
        if (beforeTraining)
            beforeTraining(dialog);
        QTest::mouseClick(dialog.findChild<QWidget*>("1"), Qt::LeftButton);
    };
}
inline Step Click(const char* id) {
    return [id](CTeachCacheDialog& dialog) {
        QWidget* button = dialog.findChild<QWidget*>(id);
        ASSERT_TRUE(button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

/// Letters such as "e" or "n", which may also be Cyrillic or Greek, leave a word unsure, and the dialog asks about them
/// too. When it offers one of `known`, the user lets the engine's reading stand, and this answers true.
inline bool AcceptsKnownLetter(CTeachCacheDialog& dialog, const char* known) {
    const QString offered = dialog.findChild<QLineEdit*>("3503")->text();
    if (offered.size() != 1 || !QString(known).contains(offered))
        return false;
    Click("3507")(dialog);
    return true;
}

}  // namespace Draveth::Testing
