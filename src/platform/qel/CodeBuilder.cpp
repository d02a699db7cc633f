#include "platform/qel/CodeBuilder.h"

#include <bit>

#include "platform/qel/OperationLibrary.h"

namespace Qel {

CQelCodeBuilder& CQelCodeBuilder::String(std::u16string_view text) {
    std::vector<char16_t> units(text.begin(), text.end());
    units.push_back(0);
    if (units.size() % 2 != 0)
        units.push_back(0);
    for (size_t i = 0; i < units.size(); i += 2)
        words.push_back(uint32_t{units[i]} | uint32_t{units[i + 1]} << 16);
    return *this;
}

CQelCodeBuilder& CQelCodeBuilder::Number(double value) {
    if (words.size() % 2 != 0)
        words.push_back(0);
    const auto bits = std::bit_cast<uint64_t>(value);
    words.push_back(static_cast<uint32_t>(bits));
    words.push_back(static_cast<uint32_t>(bits >> 32));
    return *this;
}

CQelCodeBuilder& CQelCodeBuilder::Header(std::initializer_list<CPart> parts) {
    const size_t header = words.size();
    words.resize(header + 1 + parts.size());
    size_t slot = header + 1;
    for (const CPart& part : parts) {
        words[slot++] = Offset() - static_cast<uint32_t>(header * 4);
        part(*this);
    }
    words[header] = Offset() - static_cast<uint32_t>(header * 4);
    return *this;
}

uint32_t CQelCodeBuilder::Jump() {
    words.push_back(static_cast<uint32_t>(ControlWord::Jump));
    words.push_back(0);
    return Offset() - 4;
}

uint32_t CQelCodeBuilder::JumpIfFalse() {
    words.push_back(static_cast<uint32_t>(ControlWord::JumpIfFalse));
    words.push_back(0);
    return Offset() - 4;
}

CQelCodeBuilder& CQelCodeBuilder::JumpTo(uint32_t offset) {
    return *this << static_cast<uint32_t>(ControlWord::Jump) << offset;
}

CQelCodeBuilder& CQelCodeBuilder::PopTo(uint32_t count) {
    return *this << static_cast<uint32_t>(ControlWord::PopTo) << count;
}

CQelCodeBuilder& CQelCodeBuilder::Return() {
    return *this << static_cast<uint32_t>(ControlWord::Return);
}

}  // namespace Qel
