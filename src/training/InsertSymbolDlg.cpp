#include "training/InsertSymbolDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Settings.h"
#include "platform/corvix/Text.h"
#include "platform/tongara/UnicodeScripts.h"

namespace Draveth {
namespace {

constexpr int NoPosition = INT32_MIN;
constinit const Cvx::CCachedSetup<int> InsertSymbolDlgX{"Draveth\\Training", "InsertSymbolDlgX", NoPosition};
constinit const Cvx::CCachedSetup<int> InsertSymbolDlgY{"Draveth\\Training", "InsertSymbolDlgY", NoPosition};

/// The lowest allowed character from `from` on, or -1.
int FirstAllowedFrom(const Cvx::CUnicodeSet& allowed, int from) {
    const auto found = allowed.lower_bound(static_cast<char16_t>(from));
    return found == allowed.end() ? -1 : *found;
}

}  // namespace

CInsertSymbolDlg::CInsertSymbolDlg(const Cvx::CUnicodeSet& allowed, const Cvx::CUnicodeSet& selected,
                                   const QString& faceName, bool singleChoice)
    : CDialogExt("REC_IDD_INSERT_SYMBOL", nullptr),
      symbols(new CSymbolsWnd(this)),
      currentChar(new CCurCharWnd(faceName, this)),
      scripts(new QComboBox(this)),
      code(new QLineEdit(this)) {
    // It has no parent, and so is placed as a window of its own, not over the control that asked for it. A Qt dialog
    // without a parent run modally would block every window of the program; the window library gives such a dialog
    // the active window as its owner, and blocks that one alone, which Qt does through the window's transient parent.
    if (QWidget* owner = QApplication::activeWindow()) {
        setWindowModality(Qt::WindowModal);
        winId();
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    setWindowTitle(tr("Insert a symbol"));
    scripts->setObjectName("3523");
    code->setObjectName("3527");
    code->setReadOnly(true);
    code->setMaximumWidth(code->fontMetrics().horizontalAdvance("WWWWWW"));
    if (!faceName.isEmpty()) {
        // Used whole: Qt keeps no fixed 31-character field to cut it to, and knows longer family names.
        QFont face(faceName);
        face.setPixelSize(-PointSizeToHeight(11));
        symbols->setFont(face);
    }
    symbols->setMinimumSize(420, 260);
    symbols->resize(symbols->minimumSize());
    symbols->SetSingleSelection(singleChoice);
    symbols->SetShowFocusAlways(true);
    symbols->SetAvailable(allowed);
    symbols->SetSelection(selected);

    QDialogButtonBox* buttons = MakeOkCancel();

    auto* layout = new QGridLayout(this);
    auto* scriptLabel = new QLabel(tr("&Script:"), this);
    scriptLabel->setBuddy(scripts);
    layout->addWidget(scriptLabel, 0, 0);
    layout->addWidget(scripts, 0, 1, 1, 2);
    layout->addWidget(symbols, 1, 0, 1, 3);
    layout->addWidget(currentChar, 2, 0, 2, 1);
    layout->addWidget(new QLabel(tr("Code:"), this), 2, 1, Qt::AlignRight);
    layout->addWidget(code, 2, 2);
    layout->addWidget(buttons, 3, 1, 1, 2);
    layout->setColumnStretch(2, 1);

    FillScripts();
    // Only a choice of script made by the user moves the current character, also a choice of the script already
    // shown; a change made here to show the current character's script does not.
    connect(scripts, &QComboBox::activated, this, [this] {
        if (!isShowingScript)
            OnScriptChanged();
    });
    symbols->onCurrentChanged = [this] { OnCurrentChanged(); };
    symbols->onActivated = [this] {
        if (symbols->Grid().IsSingleSelection())
            accept();
    };
    symbols->onSelectionChanged = [this] { Changed(); };
    Initialize();
    symbols->setFocus();
    if (!selected.empty())
        symbols->SetCurrent(*selected.begin(), false);
    OnCurrentChanged();
}

void CInsertSymbolDlg::FillScripts() {
    const Cvx::CUnicodeSet& allowed = symbols->Grid().Available();
    int c = allowed.empty() ? -1 : *allowed.begin();
    for (int s = 0; s < Tongara::scriptsCount && c >= 0; ++s) {
        if (!Tongara::IsValidUnicodeScript(s))
            continue;
        const auto [first, last] = Tongara::GetUnicodeScriptSymbolsRange(s);
        if (c < first)
            c = FirstAllowedFrom(allowed, first);
        if (c >= 0 && c <= last) {
            const std::string_view name = Tongara::GetExternalUnicodeScriptName(s);
            AddComboItem(*scripts, s, QString::fromUtf8(name.data(), static_cast<int>(name.size())));
        }
    }
    scripts->setCurrentIndex(-1);
}

void CInsertSymbolDlg::OnScriptChanged() {
    const int s = GetSelectedComboItem(*scripts);
    if (s < 0)
        return;
    const auto [first, last] = Tongara::GetUnicodeScriptSymbolsRange(s);
    const int c = FirstAllowedFrom(symbols->Grid().Available(), first);
    CVX_ASSERT(c >= 0 && c <= last);
    symbols->SetCurrent(c, true);
}

void CInsertSymbolDlg::OnCurrentChanged() {
    const int c = symbols->Grid().Current();
    const bool isAllowed = symbols->Grid().IsAllowed(c);
    currentChar->SetChar(isAllowed ? static_cast<char16_t>(c) : u' ');
    SetControlText(this, 3527, isAllowed ? QString::fromStdString(Cvx::Format("%04X", c)) : QString());
    int script = -1;
    for (int s = 0; c >= 0 && s < Tongara::scriptsCount && script < 0; ++s) {
        if (!Tongara::IsValidUnicodeScript(s))
            continue;
        const auto [first, last] = Tongara::GetUnicodeScriptSymbolsRange(s);
        if (c >= first && c <= last)
            script = s;
    }
    isShowingScript = true;
    SelectComboItem(*scripts, script);
    isShowingScript = false;
}

void CInsertSymbolDlg::DoDataExchangeExt(CDataExchangeExt& exchange) {
    if (exchange.mode == Exchange::Validate && symbols->Grid().IsSingleSelection() &&
        symbols->Grid().Selected().empty()) {
        exchange.PrepareCtrl(3524, false);
        exchange.Fail();
    }
}

void CInsertSymbolDlg::SaveWindowPosition(const QRect& screen) {
    InsertSymbolDlgX.Set(screen.left());
    InsertSymbolDlgY.Set(screen.top());
}

bool CInsertSymbolDlg::RestoreWindowPosition(QRect& screen) {
    if (InsertSymbolDlgX == NoPosition || InsertSymbolDlgY == NoPosition)
        return false;
    screen.moveTopLeft({InsertSymbolDlgX, InsertSymbolDlgY});
    return true;
}

}  // namespace Draveth
