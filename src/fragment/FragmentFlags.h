#pragma once

#include <cstdint>

#include "platform/corvix/Flags.h"

namespace Draveth {

/// How a fragment is to be read: the reading mode of its hypothesis.
enum class FragmentFlag : uint32_t {
    Training = 0x001,              ///< the user is asked about doubtful pieces
    Careful = 0x002,               ///< more cuts are tried
    Contour = 0x004,               ///< the contour classifier takes part
    FullStructural = 0x008,        ///< structural rules check sure readings too, also of pieces taken over
    SecondStage = 0x010,           ///< the line is being read for the second time
    LanguageMachine = 0x020,       ///< language processors build their letter machine
    Structural = 0x040,            ///< structural rules take part
    OpenBound = 0x080,             ///< user patterns may propose cuts
    TrustConfidentPieces = 0x100,  ///< the rivals of a confident piece are not recognised
    StrictAcceptance = 0x200,      ///< weak pieces are dropped sooner
    Hasty = 0x400,                 ///< ordinary pieces get no omnifont estimate
};
using FragmentFlags = Cvx::CFlags<FragmentFlag>;

/// What is known about a fragment and what became of its graph.
enum class FragmentStateFlag : uint32_t {
    SuperThin = 0x001,           ///< the strokes are very thin
    WordGoesOn = 0x004,          ///< no word space follows the fragment
    Truncated = 0x010,           ///< the graph outgrew its memory allowance
    TruncationUnmarked = 0x020,  ///< a truncation of the graph is not to be marked
    TruncatedEarly = 0x040,      ///< ... before any path had reached the end
    Defective = 0x080,           ///< the reading is flawed for another cause; a truncation marks its own instead
    Empty = 0x100,               ///< no path survived
    EndsAtNarrowGap = 0x400,     ///< the gap after the fragment is no wider than a doubtful space
};
using FragmentStateFlags = Cvx::CFlags<FragmentStateFlag>;

}  // namespace Draveth
