#pragma once

#include "context/search/LanguageProcessor.h"

namespace Draveth {

/// Takes the best path as it stands, so that every word has at least one reading.
class CEmergencyProcessor : public CLanguageProcessor {
public:
    /// The analyser must know the letters of the pass by the time the processor is prepared.
    CEmergencyProcessor(CContextAnalizer& analizer, int pass);

    void BuildLetterSets() override;
    void BuildTwinGraphemes(const CGridSet&) override {}

protected:
    /// Does nothing. Spelling is the one step that the processors share and this one leaves empty: the user's
    /// prohibited words and dictionary judge what the language models read, not the fallback a word is left with when
    /// none of them read it. Spelled, that fallback could be taken out: an expression such as ".+" accepts every
    /// reading of one candidate a letter, and the word would lose its last reading and its text.
    void SpellVariants(CVariantList&) override {}
};

}  // namespace Draveth
