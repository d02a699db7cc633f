#include "interpreter/operations/Groups.h"

// The statements that act on values.

namespace Draveth::Interp {

constinit const CRowGroup<Statement> StatementRows{};

}  // namespace Draveth::Interp
