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
    /// Does nothing: the emergency readings are not spelled, so the user's words take none out and none needs to be
    /// put back.
    void SpellVariants(CVariantList&) override {}
};

}  // namespace Draveth
