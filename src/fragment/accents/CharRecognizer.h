#pragma once

#include <draveth/CharacterRequest.h>

#include <vector>

#include "classify/character/RecognitionOptions.h"
#include "line/LineType.h"
#include "platform/corvix/Errors.h"
#include "shape/MetricImage.h"

namespace Draveth {

inline constexpr Cvx::CError ERR_DV_BAD_CHARACTER_IMAGE{"ERR_DV_BAD_CHARACTER_IMAGE"};

/// The classifiers and checks that a client's flags ask for.
CCharOptions SingleCharacterOptions(Cvx::CFlags<CharacterFlag> flags);

/// Reads one isolated character, outside any line, with the current parameter set.
class CCharRecognizer {
public:
    /// Checks the client's image and turns it into the only piece of a line.
    CCharRecognizer(const CCharacterImageInfo& info, const void* pixels, int baseLine, int letterHeight,
                    Cvx::CFlags<CharacterFlag> flags, CLineTypeFlags lineType);

    /// The best reading comes first.
    std::vector<CCharacterReading> Recognize() const;

private:
    CMetricImage image;
    Cvx::CFlags<CharacterFlag> flags;
    CLineTypeFlags lineType;
};

}  // namespace Draveth
