#pragma once

#include <compare>
#include <cstdint>

#include "grapheme/Grapheme.h"

namespace Cvx {
class CArchive;
}

namespace Draveth {

/// Names one pattern of a grapheme, or all of them. The default is the empty id.
struct CPatternId {
    /// Files store it as 0xFFFF; it sorts before every real variant number.
    static constexpr int16_t AnyVariant = -1;

    Grapheme grapheme = 0;
    int16_t variant = AnyVariant;

    bool IsEmpty() const { return grapheme == 0 && variant == AnyVariant; }
    bool IsValid() const;

    /// Reads an id that has to be valid.
    void Read(Cvx::CArchive& archive);
    void Write(Cvx::CArchive& archive) const;

    auto operator<=>(const CPatternId&) const = default;
};

/// The two patterns between which a differential pattern decides, the lower grapheme first.
struct CPatternIdPair {
    CPatternId first;
    CPatternId second;

    bool IsValid() const;

    auto operator<=>(const CPatternIdPair&) const = default;
};

}  // namespace Draveth
