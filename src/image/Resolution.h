#pragma once

#include "platform/corvix/Errors.h"

namespace Draveth {

/// Raises an error for a resolution, in dots per inch, at which sizes derived from it would vanish.
inline void CheckResolution(int resolution, int least) {
    static constexpr Cvx::CError ERR_DV_IMAGE_LOW_RESOLUTION{"ERR_DV_IMAGE_LOW_RESOLUTION"};
    if (resolution < least)
        Cvx::GenCheck(ERR_DV_IMAGE_LOW_RESOLUTION, std::to_string(resolution));
}

}  // namespace Draveth
