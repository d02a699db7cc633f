/*
 * Finds prohibited words among a word's variants, first with a compiled expression and then with a
 * dictionary. Either check is skipped when the language set gives an empty text or name for it, so
 * with neither the lists are left untouched.
 */
#include "context/analysis/UserLanguageContext.h"

#include <draveth/TextLanguage.h>

#include "context/search/ExpressionObjects.h"
#include "context/search/PathStep.h"
#include "context/spelling/ContextLanguages.h"
#include "context/spelling/Speller.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {

CUserLanguageContext::CUserLanguageContext(const ITextLanguage& languageSet) {
    if (const std::u16string text = languageSet.GetProhibitingExpression(); !text.empty()) {
        const CLetterSet& letters = Tongara::ValidLetters;
        expression = CreateRegExpCompiler()->Compile(text, {letters, letters, letters}, false);
    }
    if (const std::u16string name = languageSet.GetProhibitingDictionary(); !name.empty()) {
        // The items' letter sets are those of kind 4, the neutral ones: a language's own dictionary gives its item's
        // neutral set, so the user's dictionary, which serves every item, gives the union of those.
        CLetterSet neutralLetters;
        for (const ITextLanguageItem& item : languageSet.GetItems())
            neutralLetters |= item.GetLetterSet(LetterSetKind::Neutral);
        dictionary = Cvx::MakeObject<CContextLanguageOverDictionary>(name, neutralLetters);
    }
}

void CUserLanguageContext::SpellVariantList(CVariantList& list, CVariantList& prohibited,
                                            const CContextFragment& word) const {
    if (expression) {
        list.ForEach([&](CContextVariant& variant) {
            if (!AcceptsUserExpression(variant))
                return;
            // Matching uses all the letters at each position, so with several candidates the match
            // may belong to just one of them. Such a variant stays in the list with a mark; one
            // with a single reading is taken out.
            if (variant.HasSeveralCandidates())
                variant.flags.Set(VariantFlag::MayBeProhibited);
            else
                prohibited.Take(variant);
        });
    }
    if (dictionary)
        CSpeller(nullptr, word, list).SuggestWithLanguage(prohibited, *dictionary);
}

// Runs the body, without its surrounding punctuation, through the expression, which must not be
// null. Line break and carry positions are stepped over, so a broken word matches like a whole
// one. A null state ends the walk. For an expression that accepts only "abc", the body "ab" stops
// in a state that is not final and "abcd" runs out of states, so both give false.
bool CUserLanguageContext::AcceptsUserExpression(const CContextVariant& variant) const {
    auto state = CreateMachineState();
    state->Initialize(expression->CreateState(nullptr));
    for (int i = variant.bodyStart; i < variant.bodyEnd && state; i++)
        if (const Letter first = variant.FirstCandidate(i); first != LetterNewLine && first != LetterCarry)
            state = state->Step(variant.GetLetters(i), IndexMarksOf(variant[i].Reading()) >> IndexMarksShift);
    return state && state->IsFinal();
}

}  // namespace Draveth
