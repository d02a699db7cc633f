#include "classify/patterns/PatternFile.h"

namespace Draveth {

CPatternId ReadRawPatternId(Cvx::CArchive& archive) {
    const Grapheme grapheme = archive.Read<int16_t>();
    return {grapheme, archive.Read<int16_t>()};
}

void CheckCanWeigh(const Cvx::CArchive& archive, const CWeightTable& table) {
    // Fewer than two points cannot be interpolated: a damaged file, told by name here, not asserted at a look-up.
    CheckNotCorrupted(archive, table.Points().size() >= 2);
}

CWeightTable ReadWeightTable(Cvx::CArchive& archive) {
    CWeightTable table;
    table.Read(archive);
    CheckCanWeigh(archive, table);
    return table;
}

void WriteZeros(Cvx::CArchive& archive, size_t count) {
    for (; count > 0; count--)
        archive.Write<uint8_t>(0);
}

// The index build assumes this order; in a file a break of it is damage, told by name rather than asserted.
void CRecordOrderCheck::Next(const Cvx::CArchive& archive, CPatternId id) {
    CheckNotCorrupted(archive, IsStandardPatternId(id) && id.grapheme >= grapheme);
    grapheme = id.grapheme;
}

}  // namespace Draveth
