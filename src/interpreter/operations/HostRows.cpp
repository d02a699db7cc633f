#include "interpreter/operations/Groups.h"

// Rows of the tables of the host's records: variants, images and probable graphemes.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::Variant> VariantRows{};
constinit const CRowGroup<Qel::Type::Image> ImageRows{};
constinit const CRowGroup<Qel::Type::ProbableGraphemes> ProbableGraphemesRows{};

}  // namespace Draveth::Interp
