/*
 * Checks a language set item by item and throws at the first invalid id, so later bad ones go
 * unreported.
 */
#include "engine/params/LanguageSetCheck.h"

#include <string>

#include "engine/EngineErrors.h"
#include "platform/corvix/Text.h"

namespace Draveth {

void CheckLanguageSet(const ITextLanguage& language) {
    // A set without items passes.
    for (const ITextLanguageItem& item : language.GetItems()) {
        const int id = item.GetLanguageId();
        Cvx::CheckOrThrow(Tongara::IsValidLanguageId(id), ERR_DV_BAD_LANGUAGE_ID, std::to_string(id),
                          Cvx::ToUtf8(item.GetName()));
    }
}

}  // namespace Draveth
