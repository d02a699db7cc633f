#include "interpreter/operations/Groups.h"

// Rows of the rule result table.

namespace Draveth::Interp {

constinit const CRowGroup<Qel::Type::RuleResult> RuleResultRows{};

}  // namespace Draveth::Interp
