#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern constexpr CDiffTables SlotsA595To791 = {};

}  // namespace Draveth::Rules
