/*
 * Sets up a fallback that keeps the paths it is given instead of testing them. The processor
 * admits every valid grapheme and gives each a letter to read; its model trims line breaks off a
 * path's end, then weighs and passes on what is left.
 */
#include "context/models/EmergencyProcessor.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

/// Accepts anything, and checks nothing.
class CEmergencyModel : public CModel {
public:
    CEmergencyModel(CContextAnalizer& analizer, int pass) : CModel(analizer, nullptr, pass) {
        RegisterModelClass(ModelClass::Emergency);
    }

    // A body of any length earns nothing, where an unconfirmed word of five letters may earn 11.
    int AllowedErrors(int /*length*/) const override { return 0; }

    int GenerateVariants(std::unique_ptr<CContextVariant> variant) override {
        // A bodyEnd of 5 with a line break possible in each of the last two places becomes 3; a
        // path of nothing else ends at 0 and is dropped.
        while (variant->bodyEnd > 0 && variant->HasCandidate(variant->bodyEnd - 1, LetterNewLine))
            variant->bodyEnd--;
        if (variant->bodyEnd == 0)
            return 0;
        variant->model = this;
        variant->SetLanguage(language);
        variants.AddLast(variant.release());
        return 1;
    }

    void FinishVariants(CVariantList& finished) override {
        SetAllowances();
        finished.TakeAll(variants);
    }

protected:
    bool PrepareLetterSets() override {
        // The base version, which removes the forbidden letters, is not called.
        for (ScriptPosition position : AllScriptPositions)
            letterSets(position, WordPart::Body) = Tongara::ValidLetters - CLetterSet{LetterNewLine, LetterCarry};
        letterSets(WordPart::Trailing).Add(LetterNewLine);
        // The analyser's default language is its main one. Serving no language item, the model neither sets the
        // line's language nor gains from it.
        language = analizer.MainLanguage();
        ignoresMiddleDotRule = true;
        return true;
    }
};

}  // namespace

CEmergencyProcessor::CEmergencyProcessor(CContextAnalizer& analizer, int pass)
    : CLanguageProcessor(analizer, ProcessorPriority::Emergency, pass, nullptr) {
    AddModel<CEmergencyModel>(analizer, pass);
}

void CEmergencyProcessor::BuildLetterSets() {
    for (CGridSet& set : graphemeSets)
        set = ValidGraphemes();
    letterUnion = Tongara::ValidLetters;
    letterMap =
        CGridMap(analizer.GetLetterMap(Pass()), analizer.Alphabet(Pass()).letters - CLetterSet{LetterCarry}, false);
    // A grapheme that the analyser's map lacks reads as the unknown letter, so a path through it
    // still has text.
    for (Grapheme grapheme : ValidGraphemes())
        if (!letterMap.HasGrapheme(grapheme))
            letterMap.Add(grapheme, {&LetterUnknown, 1});
}

}  // namespace Draveth
