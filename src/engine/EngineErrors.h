#pragma once

#include "platform/corvix/Errors.h"

// What a client can get wrong in its calls. The texts are in data/messages.txt.
namespace Draveth {

inline constexpr Cvx::CError ERR_DV_UNKNOWN_PARAMS_ID{"ERR_DV_UNKNOWN_PARAMS_ID"};
inline constexpr Cvx::CError ERR_DV_TEXT_TYPE_NOT_READ{"ERR_DV_TEXT_TYPE_NOT_READ"};
inline constexpr Cvx::CError ERR_DV_BAD_HILITE_LEVEL{"ERR_DV_BAD_HILITE_LEVEL"};
inline constexpr Cvx::CError ERR_DV_BAD_BLOCK_KIND{"ERR_DV_BAD_BLOCK_KIND"};
inline constexpr Cvx::CError ERR_DV_BAD_RESOLUTION{"ERR_DV_BAD_RESOLUTION"};
inline constexpr Cvx::CError ERR_DV_BAD_BLOCK_IMAGE{"ERR_DV_BAD_BLOCK_IMAGE"};
inline constexpr Cvx::CError ERR_DV_BAD_LINE_ROWS{"ERR_DV_BAD_LINE_ROWS"};
inline constexpr Cvx::CError ERR_DV_BAD_DROP_CAP_LINE{"ERR_DV_BAD_DROP_CAP_LINE"};
inline constexpr Cvx::CError ERR_DV_BAD_LANGUAGE_ID{"ERR_DV_BAD_LANGUAGE_ID"};

}  // namespace Draveth
