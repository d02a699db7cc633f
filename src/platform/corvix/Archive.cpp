/*
 * Moves whole archives between memory and disk, and codes the values whose size varies. Both kinds
 * of string put a compact integer in front as their length, so each reader must mirror its writer
 * exactly.
 */
#include "platform/corvix/Archive.h"

#include "platform/corvix/File.h"

namespace Cvx {

namespace {

constexpr uint8_t LongValueMark = 255;

}  // namespace

CArchive CArchive::FromFile(const std::string& path) {
    return FromBytes(ReadFile(path), path);
}

void CArchive::SaveToFile(const std::string& path) const {
    WriteFile(path, bytes);
}

void CArchive::WriteBytes(const void* source, size_t size) {
    CVX_ASSERT(IsStoring());
    const auto* first = static_cast<const uint8_t*>(source);
    bytes.insert(bytes.end(), first, first + size);
}

int32_t CArchive::ReadSmallValue() {
    const auto first = Read<uint8_t>();
    return first == LongValueMark ? Read<int32_t>() : first;
}

void CArchive::WriteSmallValue(int32_t value) {
    // 255 is the mark itself, so it needs the long form too: 254 takes one byte, while 255 and -1
    // take five.
    const bool isSmall = value >= 0 && value < LongValueMark;
    Write<uint8_t>(isSmall ? static_cast<uint8_t>(value) : LongValueMark);
    if (!isSmall)
        Write<int32_t>(value);
}

std::string CArchive::ReadString() {
    const auto units = ReadBytes(CheckCount(ReadSmallValue(), 1));
    return {units.begin(), units.end()};
}

void CArchive::WriteString(std::string_view text) {
    WriteSmallValue(static_cast<int32_t>(text.size()));
    WriteArray<char>(text);
}

std::u16string CArchive::ReadUnicodeString() {
    // The length counts 16-bit units, not bytes; `ReadArray` checks it against the remaining bytes
    // before it allocates, so a negative or oversized length raises the damage error.
    const auto units = ReadArray<char16_t>(ReadSmallValue());
    return {units.begin(), units.end()};
}

void CArchive::WriteUnicodeString(std::u16string_view text) {
    WriteSmallValue(static_cast<int32_t>(text.size()));
    WriteArray<char16_t>(text);
}

}  // namespace Cvx
