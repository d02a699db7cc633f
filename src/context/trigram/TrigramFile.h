#pragma once

#include <array>
#include <string>

#include "image/store/MappedBase.h"
#include "platform/tongara/Language.h"

// The language data file: for one language, the class of every letter, the classes that every grapheme reads as, and
// which runs of three classes occur in its words.
namespace Draveth {

inline constexpr Cvx::CError ERR_DV_TRIGRAMM_FILE_CORRUPTED{"ERR_DV_TRIGRAMM_FILE_CORRUPTED"};
inline constexpr Cvx::CError ERR_DV_TRIGRAMM_FILE_INCOMPATIBLE{"ERR_DV_TRIGRAMM_FILE_INCOMPATIBLE"};

/// A representation: a class of letters that trigrams do not tell apart. 0 is none.
using Repr = uint8_t;
inline constexpr int MaxReprCount = 80;

struct CTrigramFileHeader {
    static constexpr uint32_t Magic = 0x4C544448;
    static constexpr uint32_t Version = 10;
    static constexpr int GraphemeTableCount = 4;
    /// In a grapheme table, in place of a position in the pool.
    static constexpr uint16_t NoString = 0xFFFF;

    CFileUInt32 magic = Magic;
    CFileUInt32 version = Version;
    CFileInt32 revision;
    std::array<CFileUInt32, 4> build;
    CFileUInt16 language;
    CFileUInt16 padding;
    CFileUInt32 alphabetChecksum;
    CFileUInt32 reserved;
    CFileInt32 codeCount;
    CFileInt32 letterCount;
    CFileUInt32 letterTable;
    CFileUInt32 pool;
    /// Only the first table is in use.
    std::array<CFileInt32, GraphemeTableCount> graphemeCounts;
    std::array<CFileUInt32, GraphemeTableCount> graphemeTables;
    CFileUInt32 anyPositionTable;
    CFileUInt32 wordStartTable;
    CFileUInt32 wordEndTable;
    std::array<CFileUInt32, 4> reservedTail;

    /// What the running build writes for the language, without the tables.
    static CTrigramFileHeader For(LanguageId language);
};
static_assert(sizeof(CTrigramFileHeader) == 116);

/// A trigram table has a bit for each triple of codes.
constexpr size_t TrigramTableBytes(int codeCount) {
    return (codeCount * codeCount * codeCount + 7) / 8;
}
constexpr int TrigramBit(int codeCount, Repr a, Repr b, Repr c) {
    return (a * codeCount + b) * codeCount + c;
}

/// The file lies beside the language's dictionary. A regional form is replaced by the language whose file it shares.
std::string GetTrigramFileName(LanguageId& language);

/// True when the file is missing, or its header is not what this build writes for the language as it is now. A file
/// that is no base file at all raises the base file's error.
bool NeedsTrigramFileBuild(const std::string& path, LanguageId language);

/// Covers all that the language library and the translation tables contribute to the file.
uint32_t AlphabetChecksum(LanguageId language);

}  // namespace Draveth
