#pragma once

#include <cstdint>

#include "platform/corvix/Flags.h"

namespace Draveth {

enum class TranslationFlag : uint16_t {
    /// Kept out of both global maps.
    Rare = 0x1,
    /// A reading by resemblance: kept out of the primary map.
    Secondary = 0x2,
    // How near a secondary reading comes to a primary one.
    Plausible = 0x4,
    Likely = 0x8,
    AsGoodAsPrimary = 0x10,
    /// Only the grapheme's accented forms may be read with a different accent.
    NoAddedAccent = 0x20,
    /// The grapheme's accented forms are never read as the bare letter.
    NoDroppedAccent = 0x40,
    /// Although rare or secondary, the reading may bring its grapheme into an alphabet.
    Collectable = 0x80,
    LigatureLetter = 0x100,
    /// A capital's shape, read as the small letter that it stands for in small capitals.
    SmallCapsOnly = 0x200,
    /// Holds a small or title-case letter, neither of which text in small capitals has.
    NotInSmallCaps = 0x400,
    /// A reading with the long s of old print.
    LongS = 0x800,
};

using TranslationFlags = Cvx::CFlags<TranslationFlag>;

/// Whether a reading with these flags holds in ordinary text or, with `smallCaps`, in small capitals.
constexpr bool HoldsInMode(TranslationFlags flags, bool smallCaps) {
    return !flags.Has(smallCaps ? TranslationFlag::NotInSmallCaps : TranslationFlag::SmallCapsOnly);
}

constexpr bool IsPrimaryReading(TranslationFlags flags) {
    return !flags.HasAny({TranslationFlag::Rare, TranslationFlag::Secondary});
}

/// Table 0 serves the scripts that are written left to right, table 1 Hebrew, whose lines are read mirrored.
inline constexpr int TranslationTableCount = 2;

}  // namespace Draveth
