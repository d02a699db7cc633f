#include "interpreter/operations/Groups.h"

// Rows of the contour pixel and contour part tables.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::ContourPixel> ContourPixelRows{};
constinit const CRowGroup<Qel::Type::ContourPart> ContourPartRows{};
constinit const CRowGroup<Qel::Type::SingleContourPart> SingleContourPartRows{};
constinit const CRowGroup<Qel::Type::ConnectedContour> ConnectedContourRows{};
constinit const CRowGroup<Qel::Type::MultipleContourParts> MultipleContourPartsRows{};

}  // namespace Draveth::Interp
