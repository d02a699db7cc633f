#pragma once

#include <draveth/CharacterRequest.h>

#include <vector>

#include "classify/character/RecognitionOptions.h"
#include "line/LineType.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

inline constexpr Cvx::CError ERR_DV_BAD_CHARACTER_IMAGE{"ERR_DV_BAD_CHARACTER_IMAGE"};

/// The classifiers and checks that a client's flags ask for.
CCharOptions SingleCharacterOptions(Cvx::CFlags<CharacterFlag> flags);

/// Reads one isolated character with the current parameter set. The best reading comes first.
std::vector<CCharacterReading> RecognizeSingleCharacter(const CCharacterImageInfo& info, const void* pixels,
                                                        int baseLine, int letterHeight,
                                                        Cvx::CFlags<CharacterFlag> flags, CLineTypeFlags lineType);

}  // namespace Draveth
