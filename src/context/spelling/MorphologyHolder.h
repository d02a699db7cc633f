#pragma once

#include "grapheme/letters/LanguageIdSet.h"
#include "platform/morphology/Checker.h"

namespace Morphology {
class CEngine;
}

namespace Draveth {

/// Holds the one morphology engine of the process for as long as it has users. An object of the class is a user.
class CParlexMorphologyHolder {
public:
    CParlexMorphologyHolder() { AddRef(); }
    CParlexMorphologyHolder(const CParlexMorphologyHolder&) = delete;
    CParlexMorphologyHolder& operator=(const CParlexMorphologyHolder&) = delete;
    ~CParlexMorphologyHolder() { Release(); }

    /// The engine is started on first use, and ends when the last user leaves.
    static void AddRef();
    static void Release();

    /// These three need a user.
    static Morphology::CEngine& GetEngine();
    static Morphology::IMorphologyChecker& GetChecker();
    /// Null for a language without a dictionary.
    static Cvx::CPtr<const Morphology::CDictionary> GetLanguage(LanguageId language);

    /// The languages that had at least one dictionary when this was first asked, or with `several` at least two.
    static const CLanguageIdSet& GetDictionaryLanguages(bool several);
};

}  // namespace Draveth
