#pragma once

#include <span>

#include "grapheme/Grapheme.h"
#include "grapheme/accents/AccentKind.h"
#include "platform/corvix/Flags.h"

namespace Draveth {

enum class AccentPosition : uint8_t { Above = 0x1, Below = 0x2, Attached = 0x4 };

/// The grapheme of an accent that stands alone, as one kind of accent.
struct CAccentMark {
    Grapheme grapheme;
    AccentKind kind;
    Cvx::CFlags<AccentPosition> position;
};

/// The free-standing marks. One mark may serve several kinds.
class CAccentMarkTable {
public:
    /// Sorted by grapheme, then kind.
    static std::span<const CAccentMark> Rows();
    /// All rows of the grapheme, which must be a mark.
    static std::span<const CAccentMark> FindByGrapheme(Grapheme mark);
    /// The kind must have a mark.
    static const CAccentMark& FindByKind(AccentKind kind);
};

}  // namespace Draveth
