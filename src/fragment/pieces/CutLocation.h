#pragma once

#include <cstdint>

namespace Draveth {

class CRLEBound;

/// Where a cut meets the ink of a piece.
enum class CutLocation : int8_t {
    Bottom = 0,        ///< one short stretch in the lower third or below
    Middle = 1,        ///< one short stretch in the middle third
    Top = 2,           ///< one short stretch in the upper third
    FullHeight = 3,    ///< nearly all the way from top to bottom
    TopAndBottom = 4,  ///< at both ends, with much white between
    Scattered = 5,     ///< in several places far apart
    Irregular = 6,     ///< in one long stretch or several close ones
    Touching = 7,      ///< through no ink pixel, as between pixels that touch at a corner
    Clean = 10,        ///< through white
    Fixed = 11,        ///< through ink, where the line's pitch puts it
};

/// Classifies the cut at one end of a piece that covers rows [top, bottom) and stands on row `baseRow`, by where it
/// meets the ink; Clean only for a cut through more than one line image. Never Fixed: that the piece gives itself.
CutLocation GetCutLocation(const CRLEBound& cut, int top, int bottom, int baseRow);

}  // namespace Draveth
