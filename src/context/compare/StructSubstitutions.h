#pragma once

#include <cstdint>

namespace Draveth {

class CContextVariant;

/// Prices a letter that passes over a better reading of its piece which the structural rules have approved.
class CStructSubstitutions {
public:
    /// 0 or negative. `letterHeight` is 0 when it is not known.
    static int Evaluate(const CContextVariant& variant, int index, int letterHeight);

    /// For tuning, a setting such as "3, 7-9" names the pieces that are never penalized, by their serial numbers.
    static bool IsExemptArc(uint32_t serial);
    /// Reads that setting. A malformed one raises a named error and changes nothing.
    static void LoadExemptArcs();
};

}  // namespace Draveth
