#include "interpreter/operations/Groups.h"

// Rows of the length table.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::Length> LengthRows{};

}  // namespace Draveth::Interp
