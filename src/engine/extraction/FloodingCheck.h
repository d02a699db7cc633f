#pragma once

#include "line/Line.h"

namespace Draveth {

/// Joins the dots of a line that is, or may be, matrix print and clearly consists of them. Such a line becomes a
/// draft-printer line; one that is left as it is stays open to the matrix-print hypotheses.
void FloodingCheck(CLineSource& line);

}  // namespace Draveth
