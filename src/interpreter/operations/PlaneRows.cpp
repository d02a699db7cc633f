#include "interpreter/operations/Groups.h"

// Rows of the point, line, segment, vector and rectangle tables.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::Point> PointRows{};
constinit const CRowGroup<Qel::Type::Line> LineRows{};
constinit const CRowGroup<Qel::Type::Segment> SegmentRows{};
constinit const CRowGroup<Qel::Type::Vector> VectorRows{};
constinit const CRowGroup<Qel::Type::Rectangle> RectangleRows{};

}  // namespace Draveth::Interp
