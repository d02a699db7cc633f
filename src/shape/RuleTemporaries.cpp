#include "shape/RuleTemporaries.h"

#include "shape/RecognizerImage.h"

#include <utility>

namespace Draveth {

namespace {

struct CKeptIntersection {
    Cvx::CPtr<CRecognizerImage> a;
    Cvx::CPtr<CRecognizerImage> b;
    Cvx::CPtr<CRecognizerImage> result;
};

// One of each for every thread rather than for the process, which is the safe form of statics without locks: the
// pattern trainer runs rules on several threads at once (`ForEachInParallel`), and there a shared counter and triple
// would race, and one thread would count and let go of the images of another's rule, whose counts are not atomic.
thread_local int nesting = 0;
thread_local CKeptIntersection kept;

/// Lets go of the result first, then of the two keys.
void Release(CKeptIntersection& intersection) {
    intersection.result = nullptr;
    intersection.a = nullptr;
    intersection.b = nullptr;
}

}  // namespace

CRuleRunScope::CRuleRunScope() {
    ++nesting;
}

CRuleRunScope::~CRuleRunScope() {
    if (--nesting == 0)
        ReleaseRuleTemporaries();
}

int CRuleRunScope::Nesting() {
    return nesting;
}

void KeepIntersection(Cvx::CPtr<CRecognizerImage> a, Cvx::CPtr<CRecognizerImage> b,
                      Cvx::CPtr<CRecognizerImage> result) {
    if (nesting <= 0)
        return;
    // The new triple holds its images before the old one lets go of its own.
    CKeptIntersection old = std::exchange(kept, {std::move(a), std::move(b), std::move(result)});
    Release(old);
}

Cvx::CPtr<CRecognizerImage> LookupIntersection(const CRecognizerImage& a, const CRecognizerImage& b) {
    const bool isKept = (kept.a.Ptr() == &a && kept.b.Ptr() == &b) || (kept.a.Ptr() == &b && kept.b.Ptr() == &a);
    return isKept ? kept.result : nullptr;
}

void ReleaseRuleTemporaries() {
    Release(kept);
}

}  // namespace Draveth
