#pragma once

#include <cstdint>

namespace Draveth {

/// Where a letter stands on the line. The values are those that language machines take.
enum class ScriptPosition : uint8_t { Normal, Subscript, Superscript };

}  // namespace Draveth
