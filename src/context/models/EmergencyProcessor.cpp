#include "context/models/EmergencyProcessor.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/UserLanguageContext.h"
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

    int AllowedErrors(int /*length*/) const override { return 0; }

    int GenerateVariants(std::unique_ptr<CContextVariant> variant) override {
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

// The user's prohibited words judge the emergency readings as they judge every other. This processor's own account
// changes only its letter sets and twin graphemes and leaves it the spelling every processor has; that holds over the
// list of all processors' operations, which has this one spell nothing.
// The emergency readings are the last a word has: no other processor found one. A prohibiting expression such as ".+"
// accepts every reading of one candidate a letter, so that of "ab", read as printed, this processor would hand over
// nothing and leave the word without a reading and its text lost from the line. When nothing else is left, the
// readings stay, marked as ones that may be prohibited.
void CEmergencyProcessor::SpellVariants(CVariantList& list) {
    CVariantList prohibited;
    analizer.UserLanguageContext().SpellVariantList(list, prohibited, *fragment);
    if (!list.IsEmpty())
        return;
    prohibited.ForEach([](CContextVariant& variant) { variant.flags.Set(VariantFlag::MayBeProhibited); });
    list.TakeAll(prohibited);
}

void CEmergencyProcessor::BuildLetterSets() {
    for (CGridSet& set : graphemeSets)
        set = ValidGraphemes();
    letterUnion = Tongara::ValidLetters;
    letterMap =
        CGridMap(analizer.GetLetterMap(Pass()), analizer.Alphabet(Pass()).letters - CLetterSet{LetterCarry}, false);
    for (Grapheme grapheme : ValidGraphemes())
        if (!letterMap.HasGrapheme(grapheme))
            letterMap.Add(grapheme, {&LetterUnknown, 1});
}

}  // namespace Draveth
