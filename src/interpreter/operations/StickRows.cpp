#include "interpreter/operations/Groups.h"

// Rows of the arc, stick and stick parameter tables.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::Arc> ArcRows{};
constinit const CRowGroup<Qel::Type::Stick> StickRows{};
constinit const CRowGroup<Qel::Type::StickParameters> StickParametersRows{};

}  // namespace Draveth::Interp
