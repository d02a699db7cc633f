#pragma once

#include <string>

#include "classify/patterns/PatternId.h"
#include "classify/patterns/WeightTable.h"
#include "platform/corvix/Archive.h"

// What the readers and writers of all pattern files share.

namespace Draveth {

/// Not a well-formed file of its kind. The parameter is the file name.
inline constexpr Cvx::CError ERR_DV_PATTERNS_FILE_CORRUPTED{"ERR_DV_PATTERNS_FILE_CORRUPTED"};
/// The right kind of file, of a version or layout that the reader does not know. The parameter is the file name.
inline constexpr Cvx::CError ERR_DV_PATTERNS_FILE_INCOMPATIBLE{"ERR_DV_PATTERNS_FILE_INCOMPATIBLE"};

/// Starts both omnifont and raster files.
inline constexpr uint32_t ClassifierFileMagic = 0x53B46;
/// The number by which files know the present omnifont feature vector.
inline constexpr int32_t OmnifontFeatureLayout = 30;

inline void CheckNotCorrupted(const Cvx::CArchive& archive, bool condition) {
    Cvx::CheckOrThrow(condition, ERR_DV_PATTERNS_FILE_CORRUPTED, archive.Name());
}

inline void CheckCompatible(const Cvx::CArchive& archive, bool condition) {
    Cvx::CheckOrThrow(condition, ERR_DV_PATTERNS_FILE_INCOMPATIBLE, archive.Name());
}

/// Reads an id as it stands, valid or not.
CPatternId ReadRawPatternId(Cvx::CArchive& archive);

/// Makes the file corrupted unless the table, which is to weigh readings, can be evaluated.
void CheckCanWeigh(const Cvx::CArchive& archive, const CWeightTable& table);
/// Reads a table of weights by distance that will be evaluated; one that cannot be makes the file corrupted.
CWeightTable ReadWeightTable(Cvx::CArchive& archive);

void WriteZeros(Cvx::CArchive& archive, size_t count);

/// Checks the ids of a file's records as they are read: each names one pattern of a standard grapheme, and the
/// graphemes ascend. Two records may share an id: a selection keeps or drops both, and a differential pattern of that
/// id applies to both, so nothing read from the file goes wrong.
class CRecordOrderCheck {
public:
    void Next(const Cvx::CArchive& archive, CPatternId id);

private:
    Grapheme grapheme = 0;
};

inline bool IsStandardGrapheme(Grapheme grapheme) {
    return !IsUserGrapheme(grapheme) && IsValidGrapheme(grapheme);
}

/// Whether the id names one pattern of a standard grapheme. A variant number above 0x7FFF is no valid id: a reading
/// takes the variant number of the record it matched as its pattern number, a signed 16-bit value that a sound reading
/// never has below 0 (`IsValidRecVariant`), and the text of a reading asserts soundness (`RecVariantToString`). So a
/// raster record ("1", 0x8000) that a page matches would give the reading pattern -32768 and fail there, at
/// recognition time; the omnifont nearest pattern of a grapheme is asserted to have such a number too.
inline bool IsStandardPatternId(CPatternId id) {
    return IsStandardGrapheme(id.grapheme) && id.variant >= 0;
}

}  // namespace Draveth
