#pragma once

#include "training/DialogExt.h"
#include "training/SymbolsWnd.h"

class QComboBox;
class QLineEdit;

namespace Draveth {

/// Lets the user pick characters out of an allowed set, shown as a grid, with a list that jumps to a script.
class CInsertSymbolDlg : public CDialogExt {
public:
    /// A window of its own: run modally, it belongs to the window that is active as it is made, and blocks that one.
    CInsertSymbolDlg(const Cvx::CUnicodeSet& allowed, const Cvx::CUnicodeSet& selected, const QString& faceName,
                     bool singleChoice);

    const Cvx::CUnicodeSet& Chosen() const { return symbols->Grid().Selected(); }
    CSymbolsWnd& Symbols() { return *symbols; }
    QComboBox& Scripts() { return *scripts; }

protected:
    void DoDataExchangeExt(CDataExchangeExt& exchange) override;
    void SaveWindowPosition(const QRect& screen) override;
    bool RestoreWindowPosition(QRect& screen) override;

private:
    CSymbolsWnd* symbols;
    CCurCharWnd* currentChar;
    QComboBox* scripts;
    QLineEdit* code;
    bool isShowingScript = false;

    void FillScripts();
    void OnScriptChanged();
    void OnCurrentChanged();
};

}  // namespace Draveth
