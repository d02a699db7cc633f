#pragma once

#include "context/analysis/ContextVariant.h"

namespace Draveth {

/// Appends to `list` the readings of the variant in small letters, in capitals and with capital initials, as far as
/// its candidates allow them and leave anything to narrow.
void AddCaseVariants(const CContextVariant& variant, CVariantList& list);

}  // namespace Draveth
