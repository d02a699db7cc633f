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
    /// As every processor does, but never takes out the last reading a word has.
    void SpellVariants(CVariantList& list) override;
};

}  // namespace Draveth
