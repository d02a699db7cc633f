#include "classify/patterns/PatternId.h"

#include "classify/patterns/PatternFile.h"

namespace Draveth {

bool CPatternId::IsValid() const {
    return IsEmpty() || (IsValidGrapheme(grapheme) && variant >= AnyVariant);
}

// Ids are read from pattern files, which may be damaged: an invalid one is the file's fault and is reported as such.
void CPatternId::Read(Cvx::CArchive& archive) {
    *this = ReadRawPatternId(archive);
    CheckNotCorrupted(archive, IsValid());
}

void CPatternId::Write(Cvx::CArchive& archive) const {
    archive.Write<int16_t>(grapheme);
    archive.Write<int16_t>(variant);
}

bool CPatternIdPair::IsValid() const {
    return (first.IsEmpty() && second.IsEmpty()) ||
           (first.IsValid() && second.IsValid() && first.grapheme < second.grapheme);
}

}  // namespace Draveth
