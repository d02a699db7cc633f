#pragma once

namespace Draveth {

class CFragmentHypothesis;
struct CLeftContext;

/// Positive when `a` is the better reading of a fragment, negative when `b` is. The context may be null.
int CompareHypotheses(const CFragmentHypothesis& a, const CFragmentHypothesis& b, const CLeftContext* context);

}  // namespace Draveth
