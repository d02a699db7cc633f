#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/corvix/Errors.h"

namespace Cvx {

static_assert(std::endian::native == std::endian::little, "files hold numbers as they lie in memory");

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// A stream of little-endian fields in one direction, held in memory. Reading past the end, or a count that the
/// remaining bytes cannot hold, raises `ERR_BAD_ARCHIVE` with the archive's name.
class CArchive {
public:
    /// An empty archive to write to.
    static CArchive ForStoring(std::string name = {}) { return {{}, std::move(name), false}; }
    static CArchive FromBytes(std::vector<uint8_t> bytes, std::string name = {}) {
        return {std::move(bytes), std::move(name), true};
    }
    static CArchive FromFile(const std::string& path);
    /// Replaces the file by what has been written, all or nothing.
    void SaveToFile(const std::string& path) const;

    bool IsLoading() const { return loading; }
    bool IsStoring() const { return !loading; }
    const std::string& Name() const { return name; }
    const std::vector<uint8_t>& Bytes() const { return bytes; }
    size_t Position() const { return loading ? position : bytes.size(); }
    size_t Remaining() const { return bytes.size() - Position(); }

    /// Makes a damaged file raise its reader's own error, whose one parameter is the file name.
    void SetDamageError(const CError& error) { damageError = error; }
    /// Raises the damage error unless the condition holds.
    void Check(bool condition) const { CheckOrThrow(condition, damageError, name); }
    /// The count, once it is known that as many items of at least `itemSize` bytes can follow.
    size_t CheckCount(int64_t count, size_t itemSize) const {
        Check(count >= 0 && static_cast<uint64_t>(count) <= Remaining() / itemSize);
        return static_cast<size_t>(count);
    }

    /// A view of the next bytes, valid as long as the archive.
    std::span<const uint8_t> ReadBytes(size_t size) {
        Check(size <= Remaining());
        position += size;
        return {bytes.data() + position - size, size};
    }
    void ReadBytes(void* target, size_t size) {
        if (size != 0)
            std::memcpy(target, ReadBytes(size).data(), size);
    }
    void WriteBytes(const void* source, size_t size);

    template <Scalar T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<uint8_t>() != 0;
        } else {
            T value;
            ReadBytes(&value, sizeof value);
            return value;
        }
    }
    /// The width is spelt out at each call: `archive.Write<int16_t>(code)`.
    template <Scalar T>
    void Write(std::type_identity_t<T> value) {
        WriteBytes(&value, sizeof value);
    }

    template <Scalar T>
    std::vector<T> ReadArray(int64_t count) {
        std::vector<T> values(CheckCount(count, sizeof(T)));
        ReadBytes(values.data(), values.size() * sizeof(T));
        return values;
    }
    template <Scalar T>
    void WriteArray(std::span<const std::type_identity_t<T>> values) {
        WriteBytes(values.data(), values.size_bytes());
    }

    /// A compact integer: one byte for 0 to 254, else the byte 255 and four more.
    int32_t ReadSmallValue();
    void WriteSmallValue(int32_t value);

    /// Strings are a compact length and their units.
    std::string ReadString();
    void WriteString(std::string_view text);
    std::u16string ReadUnicodeString();
    void WriteUnicodeString(std::u16string_view text);

    /// Reads or writes, as the direction says.
    template <Scalar T>
    void Serialize(T& value) {
        loading ? void(value = Read<T>()) : Write<T>(value);
    }
    void Serialize(std::string& text) { loading ? void(text = ReadString()) : WriteString(text); }
    void Serialize(std::u16string& text) { loading ? void(text = ReadUnicodeString()) : WriteUnicodeString(text); }

private:
    std::vector<uint8_t> bytes;
    std::string name;
    bool loading;
    size_t position = 0;
    CError damageError = ERR_BAD_ARCHIVE;

    CArchive(std::vector<uint8_t> bytes, std::string name, bool loading)
        : bytes(std::move(bytes)), name(std::move(name)), loading(loading) {}
};

}  // namespace Cvx
