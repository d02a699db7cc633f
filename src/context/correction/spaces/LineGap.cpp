/*
 * Spots number suffixes and stores space decisions in the words, as glue between two or a letter
 * flag inside one.
 */
#include "context/correction/spaces/LineGap.h"

#include "context/models/Model.h"

namespace Draveth {

bool CLineGap::IsBeforeNumberSuffix() const {
    return !IsBetweenWords() && before.Variant().model->IsOfModelClass(ModelClass::NumberPlusSuffix) &&
           before.IsIn(Tongara::DigitLetters) && after.IsIn(Tongara::LinguisticLetters);
}

void CLineGap::Settle(bool isSpace) {
    if (IsBetweenWords())
        before.word->SetGlued(!isSpace);
    else
        LaterLetter().flags.Set(ContextLetterFlag::SpaceBefore, isSpace);
    // Later calls may still overrule this, as the second dash word pass does.
    kind = LineGapKind::Settled;
}

}  // namespace Draveth
