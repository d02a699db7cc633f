#pragma once

#include <cstdint>

namespace Draveth {

enum class AccentKind : uint8_t {
    None,
    // Above the letter.
    Acute,
    Grave,
    Circumflex,
    Tilde,
    Macron,
    Breve,
    Dot,
    Diaeresis,
    Ring,
    DoubleAcute,
    Caron,
    CommaAbove,
    Tonos,
    DiaeresisTonos,
    RingAcute,
    /// The umlaut of Gothic type.
    SmallE,
    // Below it.
    CommaBelow,
    Cedilla,
    Ogonek,
    /// The tail of Cyrillic letters such as Щ.
    Tail,
    /// A stroke or an apostrophe that never stands free.
    Joined,
};

inline constexpr int AccentKindCount = static_cast<int>(AccentKind::Joined) + 1;

constexpr bool IsAccentAbove(AccentKind kind) {
    return kind >= AccentKind::Acute && kind <= AccentKind::SmallE;
}

constexpr bool IsAccentBelow(AccentKind kind) {
    return kind >= AccentKind::CommaBelow && kind <= AccentKind::Tail;
}

}  // namespace Draveth
