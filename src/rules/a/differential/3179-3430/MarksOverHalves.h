#pragma once

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// The settings in which the rules of marks over the halves of a character differ.
struct CMarksOverHalves {
    /// Toward which the tops of the left and of the right half are sought.
    int leftDirection;
    int rightDirection;
    /// What is taken from the width before the spread of the two tops is set against it.
    CFixedNumber widthTrim;
    /// Whether the bays of a piece over the lowest one are set against its height rather than its width.
    bool baysPerHeight;
    /// Pieces count when their longer side is longer than this.
    CFixedNumber pieceSize;
};

/// The spread of the tops of the halves and the bay from below between them, then, for a single piece over the lowest
/// one, its spread and its bays from above and below, then the number of pieces and the classifiers. A deep and open
/// bay between the tops, or two like marks over a tall body, are the second reading; a deep bay under the piece is the
/// first.
void PushMarksOverHalves(CDiffRun& run, const CMarksOverHalves& shape);

}  // namespace Draveth::Rules
