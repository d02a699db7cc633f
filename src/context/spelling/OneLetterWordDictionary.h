#pragma once

#include "platform/tongara/Language.h"
#include "platform/tongara/Letter.h"

namespace Draveth {

/// The letters that may stand alone as a word.
class COneLetterWordDictionary {
public:
    /// Any letter will do in a language that it does not know.
    static bool IsWord(LanguageId language, Letter letter);
};

}  // namespace Draveth
