#pragma once

namespace Draveth::Patterns {

/// Fixes the cache sizes by which the linear algebra cuts its products into blocks. Left alone, it reads them from the
/// processor, and the blocks decide the order in which sums of floats are taken: the same samples trained on another
/// machine gave weights a rounding apart, and pattern files that differed. Every caller of the linear algebra calls
/// this first; it may be called from any thread.
void FixBlockingSizes();

}  // namespace Draveth::Patterns
