#pragma once

#include "platform/corvix/FastArray.h"
#include "platform/corvix/Object.h"

namespace Draveth {

/// How much evidence the words read so far give for each letter height.
class CHeightHistogram : public Cvx::IObject {
public:
    /// 0 until there is enough evidence.
    int GetReliableMainHeight() const;

private:
    Cvx::CFastArray<int, 40> bins;  ///< by height in pixels
};

}  // namespace Draveth
