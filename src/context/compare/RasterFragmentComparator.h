#pragma once

#include "context/compare/DiffComparator.h"

namespace Draveth {

/// The comparator with all rules, those that look at the pieces' images included.
class CRasterFragmentComparator : public CDiffComparator {
public:
    explicit CRasterFragmentComparator(CContextAnalizer& analizer) : CDiffComparator(analizer, Rules()) {}

    /// The rules on shapes. Their parent holds those on language and punctuation.
    static const CDiffComparatorRuleMap& Rules();
};

}  // namespace Draveth
