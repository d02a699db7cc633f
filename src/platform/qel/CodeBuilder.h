#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

// Writes the code words of a rule function by hand: operation indexes, literals, headers and control words.

namespace Qel {

class CQelCodeBuilder {
public:
    using CPart = std::function<void(CQelCodeBuilder&)>;

    /// Appends words: operation indexes, variable indexes, raw operands.
    CQelCodeBuilder& operator<<(uint32_t word) {
        words.push_back(word);
        return *this;
    }
    /// The byte offset of the next word.
    uint32_t Offset() const { return static_cast<uint32_t>(words.size() * 4); }

    /// The UTF-16 units of a string literal with their zero unit, padded to a word.
    CQelCodeBuilder& String(std::u16string_view text);
    /// The double of a number literal, on an eight-byte boundary.
    CQelCodeBuilder& Number(double value);
    /// A header of offsets relative to its first word: the end of the construct, then one for each part, whose code
    /// follows the header in order.
    CQelCodeBuilder& Header(std::initializer_list<CPart> parts);

    /// A jump whose target is set by a later Land.
    uint32_t Jump();
    /// A jump taken when the condition that the caller writes next is false.
    uint32_t JumpIfFalse();
    /// Makes a jump land at the next word.
    void Land(uint32_t jump) { words[jump / 4] = Offset(); }
    /// A jump back to an offset already written.
    CQelCodeBuilder& JumpTo(uint32_t offset);
    /// Cuts the stack back to `count` variables.
    CQelCodeBuilder& PopTo(uint32_t count);
    CQelCodeBuilder& Return();

    const std::vector<uint32_t>& Words() const { return words; }

private:
    std::vector<uint32_t> words;
};

}  // namespace Qel
