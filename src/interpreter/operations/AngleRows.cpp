#include "interpreter/operations/Groups.h"

// Rows of the angle table.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::Angle> AngleRows{};

}  // namespace Draveth::Interp
