#include "interpreter/operations/Groups.h"

// Rows of the coordinate and direction tables.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::XCoordinate> XCoordinateRows{};
constinit const CRowGroup<Qel::Type::YCoordinate> YCoordinateRows{};
constinit const CRowGroup<Qel::Type::Direction> DirectionRows{};

}  // namespace Draveth::Interp
