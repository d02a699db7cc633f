#pragma once

#include <array>
#include <string_view>

#include "fonts/Outline.h"
#include "platform/corvix/Random.h"

namespace Draveth::Patterns {

/// What old books and poor scans do to print, beyond the ordinary spread and fading of every sample.
enum class Wear : uint8_t {
    None,
    /// Strokes a pixel or two fatter, counters and narrow gaps closing.
    Thickened,
    /// Strokes a pixel thinner: hairlines broken and serifs lost.
    Thinned,
    /// White scratches across the strokes, where worn type or paper took no ink.
    Broken,
    /// Flecks of ink and dust around the letter.
    Speckled,
    /// Scanned at 150 to 200 dpi and scaled up again.
    Coarse,
    /// Laid a degree or two askew.
    Rotated,
    /// A page out of focus, cut to black and white at an unlucky level.
    Blurred,
    /// Struck through a tired ribbon: grey ink, the weave of the cloth in it, one side of the letter fainter.
    RibbonGrey,
    /// The type bounced and struck again a little aside, more faintly.
    StruckTwice,
    /// Written over with a pen, as a signature or an amount on a cheque is: one or two thin strokes, bent or looped,
    /// across the letter or into it.
    Crossed,
};

inline constexpr std::array WornKinds = {Wear::Thickened, Wear::Thinned, Wear::Broken, Wear::Speckled,
                                         Wear::Coarse,    Wear::Rotated, Wear::Blurred};
/// The kinds of wear that leave a sign or a figure what it was: no scratch cuts a comma's tail off, no fleck or lost
/// hairline makes a full stop of it or a colon of a full stop.
inline constexpr std::array SignWornKinds = {Wear::Thickened, Wear::Coarse, Wear::Rotated, Wear::Blurred};
/// The ways of ribbons and keys, in which typed letters wear besides.
inline constexpr std::array TypedWornKinds = {Wear::RibbonGrey, Wear::StruckTwice};

std::string_view NameOf(Wear wear);

/// Wears a glyph's ink before it is scanned, as a ribbon or a bouncing key does; the other kinds are left, and draw
/// nothing from the generator.
void WearInk(Wear wear, CCoverage& ink, float size, Cvx::CRandom& random);

/// Wears a scanned glyph, whose pixels are 0 or 1, the same way for the same generator.
void WearScanned(Wear wear, CCoverage& ink, float size, Cvx::CRandom& random);

}  // namespace Draveth::Patterns
