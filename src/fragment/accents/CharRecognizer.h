#pragma once

#include <draveth/CharacterRequest.h>

#include <vector>

#include "line/LineType.h"

namespace Draveth {

/// Reads one isolated character with the current parameter set. The best reading comes first.
std::vector<CCharacterReading> RecognizeSingleCharacter(const CCharacterImageInfo& image, const void* pixels,
                                                        int baseLine, int letterHeight,
                                                        Cvx::CFlags<CharacterFlag> flags, CLineTypeFlags lineType);

}  // namespace Draveth
