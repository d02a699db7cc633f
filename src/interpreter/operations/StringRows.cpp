#include "interpreter/operations/Groups.h"

// Rows of the string table.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::String> StringRows{};

}  // namespace Draveth::Interp
