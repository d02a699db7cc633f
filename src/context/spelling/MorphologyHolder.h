#pragma once

#include "grapheme/letters/LanguageIdSet.h"
#include "platform/morphology/Checker.h"

namespace Draveth {

/// Holds the one morphology engine of the process for as long as it has users.
class CParlexMorphologyHolder {
public:
    /// The first user starts the engine, and the last one to leave ends it.
    static void AddRef();
    static void Release();

    static Morphology::IMorphologyChecker& GetChecker();
    /// The languages whose dictionaries are installed.
    static const CLanguageIdSet& GetDictionaryLanguages();
};

}  // namespace Draveth
