#pragma once

#include "line/Line.h"

namespace Draveth {

/// Builds and prepares the line of the class that `source.type` asks for. Monospace print without a
/// recognisable grid becomes a typeset line.
Cvx::CPtr<CLine> CreateLine(CLineSource source);
/// The same, but null for a line that cannot be prepared. The hypotheses that read a word anew (mirrored, flooded,
/// retyped, freed of its underline) build lines of images that no line finder has vetted, and such a line may not
/// prepare, as a typeset line whose white gaps give no space bound; the hypothesis then has no line and the word keeps
/// its other readings, where an assertion would stop the whole page on its input.
Cvx::CPtr<CLine> TryCreateLine(CLineSource source);

}  // namespace Draveth
