/*
 * Formats a fixed-point number as UTF-16 text.
 */
#include "geometry/NumberText.h"

#include "platform/corvix/Text.h"

namespace Draveth {

std::u16string FormatNumberForScript(CFixedNumber number) {
    if (number.Raw() == INT32_MAX)
        return u"+inf";
    // One raw step above INT32_MIN still prints as digits.
    if (number.Raw() == INT32_MIN)
        return u"-inf";
    return Cvx::ToUtf16(Cvx::Format("%.3f", FixedToDouble(number)));
}

}  // namespace Draveth
