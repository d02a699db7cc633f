#include "context/compare/RasterFragmentComparator.h"

namespace Draveth {

const CDiffComparatorRuleMap& CRasterFragmentComparator::Rules() {
    static const CDiffComparatorRuleMap rules;
    return rules;
}

}  // namespace Draveth
