#include "interpreter/operations/Groups.h"

// Rows of the number table.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::Number> NumberRows{};

}  // namespace Draveth::Interp
