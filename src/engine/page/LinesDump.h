#pragma once

namespace Draveth {

class CBlockLayoutOptimizer;

/// Writes the geometry of every line and drop capital into the client's text, in place of what they say. It shows the
/// author of a client how the engine understood the layout.
void ExtractLinesOnly(const CBlockLayoutOptimizer& layout);

}  // namespace Draveth
