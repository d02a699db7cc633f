#pragma once

#include <bit>
#include <cstdint>

#include "platform/corvix/Errors.h"

// A dictionary file is the smallest automaton that reads its words. It consists of 32-bit numbers: the header, the
// letter of each symbol from 1 on, and the arcs. A node is a run of arcs in the order of their symbols, known by the
// index of the first. Arcs only lead to earlier nodes.
namespace Morphology {

static_assert(std::endian::native == std::endian::little, "dictionaries are used in place");

inline constexpr Cvx::CError ERR_DICTIONARY_CORRUPTED{"ERR_DICTIONARY_CORRUPTED"};
inline constexpr Cvx::CError ERR_DICTIONARY_BAD_LETTER{"ERR_DICTIONARY_BAD_LETTER"};
inline constexpr Cvx::CError ERR_DICTIONARY_BAD_SYMBOL{"ERR_DICTIONARY_BAD_SYMBOL"};
inline constexpr Cvx::CError ERR_DICTIONARY_TOO_LARGE{"ERR_DICTIONARY_TOO_LARGE"};
inline constexpr Cvx::CError ERR_DICTIONARY_WORD_TOO_LONG{"ERR_DICTIONARY_WORD_TOO_LONG"};

/// What must stand next to a word for it to be one.
enum class WordForm : uint8_t { Alone, AfterHyphen, BeforeHyphen, BeforeFullStop };
inline constexpr int WordFormCount = 4;

/// The value of an everyday word. Rare ones are worth less.
inline constexpr int FullValue = 100;

using Node = uint32_t;
/// A letter's number within one file.
using Symbol = uint8_t;

struct CDictionaryHeader {
    static constexpr uint32_t Magic = 0x44525744;
    static constexpr uint32_t CurrentVersion = 1;

    uint32_t magic = Magic;
    uint32_t version = CurrentVersion;
    /// Whose rules of case apply.
    uint32_t language = 0;
    uint32_t letterCount = 0;
    uint32_t arcCount = 0;
    Node root = 0;
};

/// Either a letter that leads to another node or, with symbol 0, the end of a word.
class CArc {
public:
    static constexpr uint32_t MaxTarget = (1u << 23) - 1;
    static constexpr int MaxSymbol = 255;

    static constexpr CArc ToNode(Symbol symbol, Node target) { return CArc(target << TargetShift | symbol); }
    static constexpr CArc Ending(WordForm form, int value) {
        return ToNode(0, value * WordFormCount + static_cast<int>(form));
    }
    constexpr explicit CArc(uint32_t bits) : bits(bits) {}

    constexpr uint32_t Bits() const { return bits; }
    constexpr Symbol GetSymbol() const { return static_cast<Symbol>(bits); }
    constexpr Node Target() const { return bits >> TargetShift; }
    constexpr bool IsEnding() const { return GetSymbol() == 0; }
    constexpr WordForm Form() const { return static_cast<WordForm>(Target() % WordFormCount); }
    constexpr int Value() const { return static_cast<int>(Target() / WordFormCount); }
    constexpr bool IsLastOfNode() const { return (bits & LastBit) != 0; }
    constexpr CArc AsLastOfNode() const { return CArc(bits | LastBit); }

private:
    static constexpr uint32_t LastBit = 1u << 8;
    static constexpr int TargetShift = 9;

    uint32_t bits;
};

}  // namespace Morphology
