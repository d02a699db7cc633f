#pragma once

#include <cstdint>

namespace Draveth {

/// The kinds of word model. A model is of its own class and of the one it derives from.
enum class ModelClass : uint8_t {
    None,
    Word,
    EnglishWord,
    RomanicWord,
    ParWord,
    Number,
    PrefixPlusNumber,
    NumberPlusSuffix,
    PhoneNumber,
    RomeNumbers,
    MixedWithDigits,
    InnerDigits,
    MixedWord,
    DualLangWord,
    LangDigitWord,
    PunctString,
    URL,
    FilePath,
    Abbreviations,
    UnmodelWord,
    MixedUnmodelWord,
    Emergency,
    RegExp,
};

}  // namespace Draveth
