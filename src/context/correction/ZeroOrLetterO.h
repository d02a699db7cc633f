#pragma once

namespace Draveth {

class CContextVariant;

/// Tells zeros from letters O by the shapes in the word. Where both readings are possible, a copy with the zeros is
/// added to the end of the variant's list. The round shapes measured keep the mark `MeasuredRound` in the variant and
/// in its copy; every other letter loses the bit that the mark shares.
void SplitZeroAndO(CContextVariant& variant);

}  // namespace Draveth
