#include "context/spelling/MorphologyHolder.h"

#include <memory>

#include "platform/morphology/Engine.h"
#include "platform/morphology/InstalledDictionaries.h"

namespace Draveth {
namespace {

constinit int userCount = 0;
constinit std::unique_ptr<Morphology::CEngine> engine;
constinit Cvx::CPtr<Morphology::IMorphologyChecker> checker;

}  // namespace

void CParlexMorphologyHolder::AddRef() {
    CVX_ASSERT(userCount > 0 || (!engine && !checker));
    userCount++;
}

void CParlexMorphologyHolder::Release() {
    if (userCount > 0 && --userCount == 0) {
        checker = nullptr;
        engine = nullptr;
    }
}

Morphology::CEngine& CParlexMorphologyHolder::GetEngine() {
    CVX_ASSERT(userCount > 0);
    if (!engine)
        engine = std::make_unique<Morphology::CEngine>();
    return *engine;
}

Morphology::IMorphologyChecker& CParlexMorphologyHolder::GetChecker() {
    CVX_ASSERT(userCount > 0);
    if (!checker)
        checker = Morphology::CreateChecker();
    return *checker;
}

Cvx::CPtr<const Morphology::CDictionary> CParlexMorphologyHolder::GetLanguage(LanguageId language) {
    return GetEngine().GetLanguage(language);
}

const CLanguageIdSet& CParlexMorphologyHolder::GetDictionaryLanguages() {
    static const CLanguageIdSet languages = [] {
        CLanguageIdSet found;
        for (LanguageId language = 1; language < Tongara::languagesCount; language++)
            if (Morphology::HasDictionary(language))
                found.Add(language);
        return found;
    }();
    return languages;
}

}  // namespace Draveth
