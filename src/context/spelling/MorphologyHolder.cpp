#include "context/spelling/MorphologyHolder.h"

#include <memory>

#include "platform/morphology/Engine.h"

namespace Draveth {
namespace {

constinit int userCount = 0;
constinit std::unique_ptr<Morphology::CEngine> engine;
constinit Cvx::CPtr<Morphology::IMorphologyChecker> checker;

}  // namespace

void CParlexMorphologyHolder::AddRef() {
    CVX_ASSERT(userCount >= 0);
    CVX_ASSERT(userCount > 0 || (!engine && !checker));
    userCount++;
}

void CParlexMorphologyHolder::Release() {
    CVX_ASSERT(userCount >= 0);
    if (userCount == 0) {
        CVX_ASSERT(!engine && !checker);
        return;
    }
    if (--userCount == 0) {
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
    // Like the engine, the checker lives only while a user is counted: the last user to leave drops it, and the next
    // first user must find none.
    CVX_ASSERT(userCount > 0);
    // Nothing is set up with an empty text: the checker keeps no state between calls, every operation is handed the
    // pattern, language or dictionary it works on, so the first look-up of a session ("value" in English) answers
    // just as every later one does.
    if (!checker)
        checker = Morphology::CreateChecker();
    return *checker;
}

Cvx::CPtr<const Morphology::CDictionary> CParlexMorphologyHolder::GetLanguage(LanguageId language) {
    return GetEngine().GetLanguage(language);
}

// Filled once, with a user counted meanwhile, so that a call before any session starts the engine and ends it again.
const CLanguageIdSet& CParlexMorphologyHolder::GetDictionaryLanguages(bool several) {
    static CLanguageIdSet withOne, withSeveral;
    static bool filled = false;
    if (!filled) {
        const CParlexMorphologyHolder user;
        for (LanguageId language = 0; language < Tongara::languagesCount; language++) {
            if (!Tongara::IsValidLanguageId(language))
                continue;
            const int count = GetEngine().DictionaryCount(language);
            if (count >= 1)
                withOne.Add(language);
            if (count >= 2)
                withSeveral.Add(language);
        }
        filled = true;
    }
    return several ? withSeveral : withOne;
}

}  // namespace Draveth
