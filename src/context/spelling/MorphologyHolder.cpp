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
    CVX_ASSERT(userCount > 0 || (!engine && !checker));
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
    // Like the engine, the checker lives only while a user is counted: the last user to leave drops it, and the next
    // first user must find none.
    CVX_ASSERT(userCount > 0);
    if (!checker)
        checker = Morphology::CreateChecker();
    return *checker;
}

Cvx::CPtr<const Morphology::CDictionary> CParlexMorphologyHolder::GetLanguage(LanguageId language) {
    return GetEngine().GetLanguage(language);
}

// The installed files tell which languages have a dictionary, so no engine is started for it. There is no second set
// of the languages with two or more: a language has one installed file at most, which its regional forms share, and
// the engine keeps one dictionary for it, so that set would always be empty.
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
