#pragma once

#include "rules/kit/DiffRun.h"

// Measures of a piece that stands above the body of the character, such as a mark or an accent, shared by several
// rules. Each pushes undefined features where the top and the bottom of the character are one piece.

namespace Draveth::Rules {

/// The lean from the upper left of a mark above the body to a pixel on the mark's right, and how far the mark departs
/// from its hull, in its heights. Undefined for a mark only two pixels tall.
void PushMarkLeanAndDent(CDiffRun& run, int rightDirection);

/// For a piece above the body reaching up on the left: the lean from its top down to its foot, and that of its
/// longest chord; then, whatever the pieces, how far its top lies left of the middle of the character, in widths.
void PushUpperPieceLeans(CDiffRun& run);

/// For a piece above the body: its diagonals against each other, whether the middle of its box is ink, and, beside
/// one other piece, its longest chord against its extent across that chord. Then the classifiers in full.
void PushUpperPieceProportions(CDiffRun& run);

/// For a piece above the body reaching up on the left: a piece far taller than wide is the first reading and one far
/// wider than tall the second; otherwise its dent from the hull, its proportions and how much lower its right end
/// lies than its left, in its heights. Then the classifiers in full. False once the pair is settled.
bool PushUpperPieceShape(CDiffRun& run);

}  // namespace Draveth::Rules
