#pragma once

#include <string>

#include "platform/morphology/ContextLanguage.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {

class ITextLanguageItem;

/// The dictionary of a language item.
class CContextLanguageOverBaseLanguage : public Morphology::IContextLanguage {
public:
    explicit CContextLanguageOverBaseLanguage(const ITextLanguageItem& item);
};

/// A dictionary given by its name.
class CContextLanguageOverDictionary : public Morphology::IContextLanguage {
public:
    CContextLanguageOverDictionary(const std::u16string& name, const CLetterSet& neutralLetters);
};

}  // namespace Draveth
