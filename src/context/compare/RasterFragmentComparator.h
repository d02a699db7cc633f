#pragma once

#include "context/compare/DiffComparator.h"

namespace Draveth {

/// The comparator with all rules, those that look at the pieces' images included.
class CRasterFragmentComparator : public CDiffComparator {
public:
    explicit CRasterFragmentComparator(CContextAnalizer& analizer);
};

}  // namespace Draveth
