#pragma once

namespace Draveth {

class CContextVariant;

/// Tells zeros from letters O by the shapes in the word. Where both readings are possible, a copy with the zeros is
/// added to the end of the variant's list.
void SplitZeroAndO(CContextVariant& variant);

}  // namespace Draveth
