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
    /// The user's own words do not judge the emergency reading: it is the last reading a word has, and a prohibited
    /// word would take it out and leave the word unread.
    void SpellVariants(CVariantList&) override {}
};

}  // namespace Draveth
