#pragma once

#include "line/Line.h"

namespace Draveth {

/// Builds and prepares the line of the class that `source.type` asks for. Monospace print without a
/// recognisable grid becomes a typeset line.
Cvx::CPtr<CLine> CreateLine(CLineSource source);
/// The same, but null for a line that cannot be prepared.
Cvx::CPtr<CLine> TryCreateLine(CLineSource source);

}  // namespace Draveth
