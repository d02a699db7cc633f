#pragma once

#include <map>
#include <string>

#include "platform/morphology/Dictionary.h"

namespace Morphology {

/// Opens dictionaries, each only once.
class CEngine {
public:
    /// Null for a language without a dictionary.
    Cvx::CPtr<const CDictionary> GetLanguage(Tongara::LanguageId language);
    /// How many dictionaries the language has: its regional forms share the one installed file of their language.
    int DictionaryCount(Tongara::LanguageId language) const;
    /// A missing file is an error.
    Cvx::CPtr<const CDictionary> GetDictionary(std::u16string_view name);

private:
    std::map<Tongara::LanguageId, Cvx::CPtr<const CDictionary>> languages;
    std::map<std::string, Cvx::CPtr<const CDictionary>> named;
};

}  // namespace Morphology
