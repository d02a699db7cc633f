#pragma once

#include "line/RasterLine.h"

namespace Draveth {

/// Proportional print, whose word spaces are found from the distribution of its gap widths.
class CTypesetLine : public CRasterLine {
public:
    explicit CTypesetLine(CLineSource source);

protected:
    bool FindSpaces() override;

private:
    void DemoteSpacesAmongWideGaps();
};

}  // namespace Draveth
