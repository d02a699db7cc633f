#pragma once

#include <draveth/TextLanguage.h>

#include "platform/corvix/Object.h"
#include "platform/tongara/LetterSet.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Draveth {

inline constexpr std::string_view RecognizerInfoClassName = "TypographicRecognizerInfo";

/// The letters that the engine can produce, by their place in a word.
struct CRecognizableLetters {
    Tongara::CLetterSet leading;
    Tongara::CLetterSet body;
    Tongara::CLetterSet trailing;
};

/// Letters that a shape may stand for: one as a rule, several for a ligature.
struct CGraphemeReading {
    /// The flags of the engine's translation table.
    uint16_t flags = 0;
    std::vector<Tongara::Letter> letters;
};

/// Tells what the engine can read. It needs no session.
class IRecognizerInfo : public virtual Cvx::IObject {
public:
    virtual CRecognizableLetters GetRecognizableLetters(const Cvx::CPtr<ITextLanguage>& language) const = 0;
    /// The letters of a grapheme, in the reading direction given: left to right when `direction` is 0, else right to
    /// left. Empty for a grapheme that does not exist or stands for no letter. `clientValue` is the client's own: the
    /// engine does not read it.
    virtual std::vector<CGraphemeReading> GetGraphemeTranslations(uintptr_t clientValue, int direction,
                                                                  int16_t grapheme) const = 0;
};

}  // namespace Draveth
