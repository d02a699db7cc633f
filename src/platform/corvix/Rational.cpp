#include "platform/corvix/Rational.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/corvix/Errors.h"

namespace Cvx {

void rational::RaiseDivideZero() {
    GenCheck(ERR_DIVIDE_ZERO);
}

// Follows the continued fraction as far as it fits. The nearest fraction is then the last convergent or the furthest
// step from the one before towards the next.
rational rational::Nearest(int64_t top, int64_t bottom) {
    constexpr int64_t Limit = INT32_MAX;
    struct CFraction {
        int64_t top, bottom;
    };
    const CFraction exact{std::abs(top), bottom};
    CheckOrThrow(exact.top / exact.bottom <= Limit, ERR_RATIONAL_OVERFLOW);
    const auto scaledError = [&](CFraction f) {
        const __int128 error = __int128{f.top} * exact.bottom - __int128{exact.top} * f.bottom;
        return error < 0 ? -error : error;
    };

    CFraction before{1, 0}, best{exact.top / exact.bottom, 1};
    for (CFraction rest{exact.bottom, exact.top % exact.bottom}; rest.bottom != 0;) {
        const int64_t term = rest.top / rest.bottom;
        int64_t steps = std::min(term, (Limit - before.bottom) / best.bottom);
        if (best.top != 0)
            steps = std::min(steps, (Limit - before.top) / best.top);
        const CFraction next{before.top + steps * best.top, before.bottom + steps * best.bottom};
        if (steps < term) {
            if (steps > 0 && scaledError(next) * best.bottom < scaledError(best) * next.bottom)
                best = next;
            break;
        }
        before = std::exchange(best, next);
        rest = {rest.bottom, rest.top % rest.bottom};
    }
    return {top < 0 ? -best.top : best.top, best.bottom};
}

}  // namespace Cvx
