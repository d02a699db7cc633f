#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "grapheme/letters/StandardLetters.h"

// The rules that complete the letter sets of every model.
namespace Draveth {

void CModel::FillBaseLetterSets() {
    CVX_ASSERT(!leadingPunctuation && !trailingPunctuation);
    AddClientPunctuation();
    // A thin parenthesis is often read as a slash.
    if (item && IsActive(*item)) {
        if (letterSets(WordPart::Leading).Has(LetterLeftParenthesis))
            letterSets(WordPart::Leading).Add(LetterSlash);
        if (letterSets(WordPart::Trailing).Has(LetterRightParenthesis))
            letterSets(WordPart::Trailing).Add(LetterSlash);
    }
    if (!analizer.LeadingSequences().IsEmpty())
        leadingPunctuation = &analizer.LeadingSequences();
    if (!analizer.TrailingSequences().IsEmpty())
        trailingPunctuation = &analizer.TrailingSequences();

    // The marks of footnotes.
    if (analizer.HasLanguageOfPass(pass)) {
        letterSets(ScriptPosition::Superscript, WordPart::Leading) |= StarLetters;
        letterSets(ScriptPosition::Superscript, WordPart::Trailing) |= AllDigitsLetters;
    }
    if (LanguageSet().GetFlags().Has(TextLanguageFlag::ExtraSuperscriptSigns))
        letterSets(ScriptPosition::Superscript, WordPart::Trailing) |= HyphenCommaLetters;
}

void CModel::AddClientPunctuation() {
    const auto addFrom = [&](const auto& source) {
        letterSets(WordPart::Leading) |= source.GetLetterSet(LetterSetKind::LeadingPunctuation);
        letterSets(WordPart::Trailing) |= source.GetLetterSet(LetterSetKind::TrailingPunctuation);
    };
    addFrom(LanguageSet());
    for (const ITextLanguageItem* other : analizer.Items())
        if (other == item || ((!item || IsActive(*item)) && IsActive(*other)))
            addFrom(*other);
}

bool CModel::PrepareLetterSets() {
    // A client's item with an unknown id is refused where its language set comes in, so this one is our own mistake.
    CVX_ASSERT(Tongara::IsValidLanguageId(language));
    needsConfirmation = isDictionaryOnlyItem && item->GetKind() != LanguageItemKind::RegularExpression;
    if (needsConfirmation && !HasDictionaries())
        return false;

    AddToUsedBodySets(neutralLetters);
    if (letterSets(WordPart::Body).Has(LetterUnknown))
        for (WordPart part : {WordPart::Leading, WordPart::Trailing})
            if (!letterSets(part).IsEmpty())
                letterSets(part).Add(LetterUnknown);
    RemoveForbiddenLetters();
    AddToUsedBodySets(separatorLetters);
    PrepareLineBreakLetters();
    PrepareIndexLetters();

    bulletLetters = SymbolLetters;
    for (ScriptPosition position : AllScriptPositions)
        bulletLetters -= letterSets(position, WordPart::Body) | letterSets(position, WordPart::Trailing);
    return std::ranges::any_of(AllScriptPositions, [&](ScriptPosition position) {
        return !ServiceLetters.Contains(letterSets(position, WordPart::Body));
    });
}

void CModel::AddToUsedBodySets(const CLetterSet& letters) {
    for (ScriptPosition position : AllScriptPositions)
        if (CLetterSet& body = letterSets(position, WordPart::Body); !body.IsEmpty())
            body |= letters;
}

void CModel::RemoveForbiddenLetters() {
    const CLetterSet& forbidden = LanguageSet().GetLetterSet(LetterSetKind::Forbidden);
    for (CLetterSet& set : letterSets)
        set -= forbidden;
    separatorLetters -= forbidden;
    if (forbidden.Has(LetterHyphen))
        letterSets(WordPart::Body).Remove(LetterCarry);
}

/// Any word may end a line, but only a dictionary can put together one that is broken over two.
void CModel::PrepareLineBreakLetters() {
    letterSets(WordPart::Trailing).Add(LetterNewLine);
    CLetterSet& body = letterSets(WordPart::Body);
    if (HasDictionaries() && (body.Has(LetterCarry) || body.Has(LetterHyphen)))
        body.Add(LetterNewLine);
    else
        body -= {LetterCarry, LetterNewLine};
}

/// Signs that stand high or low anyway are no indexes, unless the language says so.
void CModel::PrepareIndexLetters() {
    const auto prepare = [&](ScriptPosition position, const CLetterSet& signs, LetterSetKind allowed) {
        CLetterSet& body = letterSets(position, WordPart::Body);
        body -= signs - (item ? item->GetLetterSet(allowed) : EmptyLetters);
        body -= {LetterUnknown, LetterCarry, LetterNewLine};
    };
    prepare(ScriptPosition::Superscript, MarkLetters, LetterSetKind::Superscript);
    prepare(ScriptPosition::Subscript, CommaPeriodUnderscoreQuoteLetters, LetterSetKind::Subscript);
}

}  // namespace Draveth
