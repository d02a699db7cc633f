/*
 * Opens dictionaries on first request and keeps them in two maps, one by primary language and one
 * by path, so that later requests share the same object.
 */
#include "platform/morphology/Engine.h"

#include "platform/morphology/InstalledDictionaries.h"

namespace Morphology {

Cvx::CPtr<const CDictionary> CEngine::GetLanguage(Tongara::LanguageId language) {
    const Tongara::LanguageId primary = Tongara::GetPrimaryLanguage(language);
    // A reference into the map, so the assignment below fills the cache. A language without a file
    // leaves a null entry and is looked for again next time.
    Cvx::CPtr<const CDictionary>& dictionary = languages[primary];
    if (!dictionary && HasDictionary(primary))
        dictionary = Cvx::MakeObject<CDictionary>(GetDictionaryPath(primary), primary);
    return dictionary;
}

int CEngine::DictionaryCount(Tongara::LanguageId language) const {
    return HasDictionary(language) ? 1 : 0;
}

Cvx::CPtr<const CDictionary> CEngine::GetDictionary(std::u16string_view name) {
    const std::string path = GetDictionaryPath(name);
    Cvx::CPtr<const CDictionary>& dictionary = named[path];
    if (!dictionary)
        dictionary = Cvx::MakeObject<CDictionary>(path);
    return dictionary;
}

}  // namespace Morphology
