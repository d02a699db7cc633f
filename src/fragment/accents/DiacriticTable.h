#pragma once

#include <optional>
#include <vector>

#include "grapheme/GridSet.h"
#include "platform/corvix/Flags.h"

namespace Draveth {

/// Where the part lies by which one grapheme exceeds another, and when the pair counts.
enum class DiacriticFlag : uint8_t {
    Above = 0x01,
    Below = 0x02,
    Left = 0x04,   ///< it may stick out to the left
    Right = 0x08,  ///< it may stick out to the right
    ItalicOnly = 0x10,
    AnyDistance = 0x20,     ///< it may lie far from the body
    Attached = 0x40,        ///< it touches the body
    OnlyIfWellRead = 0x80,  ///< the larger grapheme must be a good reading by a classifier
};
using DiacriticFlags = Cvx::CFlags<DiacriticFlag>;

/// The graphemes that are another one plus an accent, an ascender, a descender or a dot.
class CDiacriticTable {
public:
    CDiacriticTable();

    /// How `grapheme` contains `other`, if it does. All vertical sticks count as one.
    std::optional<DiacriticFlags> FindPair(Grapheme grapheme, Grapheme other) const;
    /// Whether either grapheme contains the other, or both are sticks.
    bool IsPairAllowed(Grapheme grapheme, Grapheme other) const {
        return FindPair(grapheme, other) || FindPair(other, grapheme) || (IsStick(grapheme) && IsStick(other));
    }
    bool HasEntries(Grapheme grapheme) const { return containing.Has(grapheme); }
    /// Whether `grapheme` is one of the vertical sticks that the table takes for one another.
    static bool IsStick(Grapheme grapheme);

    struct CEntry {
        Grapheme grapheme;
        Grapheme other;
        DiacriticFlags flags;
    };

private:
    std::vector<CEntry> entries;
    CGridSet containing;

    void AddAccentedGraphemes();
};

/// Built on first use.
const CDiacriticTable& GetDiacriticTable();

}  // namespace Draveth
