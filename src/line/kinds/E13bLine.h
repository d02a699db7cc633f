#pragma once

#include "line/RasterLine.h"

namespace Draveth {

/// Magnetic-ink characters, whose word spaces follow from the height alone.
class CE13bLine : public CRasterLine {
public:
    explicit CE13bLine(CLineSource source);

    bool IsSmallObject(int top, std::span<const int> rowInk, int base) const override;

protected:
    bool FindSpaces() override;
};

}  // namespace Draveth
