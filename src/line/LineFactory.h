#pragma once

#include "line/Line.h"

namespace Draveth {

/// Builds and prepares the line of the class that `source.type` asks for. Monospace print without a
/// recognisable grid becomes a typeset line; every other kind must prepare.
Cvx::CPtr<CLine> CreateLine(CLineSource source);

}  // namespace Draveth
