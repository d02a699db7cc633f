#pragma once

#include "platform/morphology/Checker.h"

namespace Draveth {

/// Holds the one morphology engine of the process for as long as it has users.
class CParlexMorphologyHolder {
public:
    static Morphology::IMorphologyChecker& GetChecker();
};

}  // namespace Draveth
