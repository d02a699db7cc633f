/*
 * Looks up the dictionaries for both kinds of context language when they are constructed; nothing
 * is fetched later.
 */
#include "context/spelling/ContextLanguages.h"

#include "context/spelling/MorphologyHolder.h"
#include "platform/corvix/Text.h"
#include "platform/morphology/Engine.h"

namespace Draveth {

// An item of any other kind leaves the dictionary null, and GetDictionary then returns null.
CContextLanguageOverBaseLanguage::CContextLanguageOverBaseLanguage(const ITextLanguageItem& item) : item(&item) {
    if (item.GetKind() == LanguageItemKind::BuiltInDictionary)
        dictionary = CParlexMorphologyHolder::GetLanguage(item.GetLanguageId());
    else if (item.GetKind() == LanguageItemKind::NamedDictionary)
        dictionary = CParlexMorphologyHolder::GetEngine().GetDictionary(item.GetDictionaryName());
}

CContextLanguageOverDictionary::CContextLanguageOverDictionary(const std::u16string& name,
                                                               const CLetterSet& neutralLetters)
    : dictionary(CParlexMorphologyHolder::GetEngine().GetDictionary(name)), neutralLetters(neutralLetters) {}

// The name comes from the dictionary's file, since the one given to the constructor is not kept; a
// dictionary must therefore be present.
std::u16string CContextLanguageOverDictionary::GetName() const {
    CVX_ASSERT(dictionary);
    return Cvx::ToUtf16(dictionary->GetFileName());
}

}  // namespace Draveth
