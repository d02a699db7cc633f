#pragma once

#include <string>

#include "geometry/FixedNumber.h"

namespace Draveth {

/// The number with three decimals, for rule traces. The two ends of the range read "+inf" and "-inf".
std::u16string FormatNumberForScript(CFixedNumber number);

}  // namespace Draveth
