// The teach dialog's data exchange: the item shown in the controls, and the item taken back from what the user typed.

#include "training/TeachCacheDialog.h"

#include "fragment/AnalyserView.h"
#include "fragment/FragmentServices.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/Grapheme.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Settings.h"
#include "training/PatternNames.h"

namespace Draveth {
namespace {

constexpr Cvx::CMessage MSG_DV_TRAINING_LETTER_IS_NOT_ALLOWED{"MSG_DV_TRAINING_LETTER_IS_NOT_ALLOWED"};

/// The field then holds a grapheme's name rather than letters.
constinit const Cvx::CCachedSetup<bool> GraphemesTrainingMode{"Draveth\\Training", "GraphemesTrainingMode", false};

}  // namespace

void CTeachCacheDialog::DoDataExchangeExt(CDataExchangeExt& exchange) {
    const Exchange mode = exchange.mode;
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
    // The check boxes are taken first, so that a name refused below keeps the style and position that the user set:
    // the next piece is proposed with them.
    DDX_BoldFlag(mode, *bold, item.styleFlags);
    DDX_FlagBit(mode, *italic, item.styleFlags, RVS_Italic);
    DDX_ScriptPosition(mode, *subscript, *superscript, item.scriptPosition);
    // No control holds the fault of an empty selection; the focus goes to the letters, where the user goes on once a
    // piece is framed.
    exchange.PrepareCtrl(3503, true);
    if (view->Piece().IsEmpty()) {
        Cvx::MessageBox(MSG_DV_TRAINING_SELECTED_IMAGE_IS_EMPTY.Text());
        exchange.Refuse();
    }
    const std::u16string text = letters->text().toStdU16String();
    if (text.empty())
        exchange.Refuse();
    if (GraphemesTrainingMode) {
        if (!IsGraphemeName(text))
            exchange.Refuse();
        item.grapheme = GraphemeByName(text);
        if (!pieces.front()->Fragment().Graphemes().readable->Has(item.grapheme) ||
            TrainingExcludedGraphemes.Has(item.grapheme)) {
            item.grapheme = 0;
            exchange.Refuse();
        }
        CVX_ASSERT(IsValidGrapheme(item.grapheme));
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
    item.letters = CLetterString::FromUnicodeText(text);
    // Bit 0x100 of the current parameter set's language flags, which its block's parameters set on its context.
    const bool userOnly =
        IFragmentServices::Current().ParamsContext().UsesOnlyUserPatterns() || (item.styleFlags & RVS_Italic) != 0;
    item.grapheme = GraphemeFromLetters(item.letters, userOnly);
    if (item.grapheme == 0)
        exchange.Refuse();
    CVX_ASSERT(IsValidGrapheme(item.grapheme));
}

}  // namespace Draveth
