#include "shape/RuleTemporaries.h"

#include "shape/RecognizerImage.h"

namespace Draveth {

namespace {

struct CKeptIntersection {
    Cvx::CPtr<CRecognizerImage> a;
    Cvx::CPtr<CRecognizerImage> b;
    Cvx::CPtr<CRecognizerImage> result;
};

thread_local int nesting = 0;
thread_local CKeptIntersection kept;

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
    if (nesting > 0)
        kept = {std::move(a), std::move(b), std::move(result)};
}

Cvx::CPtr<CRecognizerImage> LookupIntersection(const CRecognizerImage& a, const CRecognizerImage& b) {
    const bool isKept = (kept.a.Ptr() == &a && kept.b.Ptr() == &b) || (kept.a.Ptr() == &b && kept.b.Ptr() == &a);
    return isKept ? kept.result : nullptr;
}

void ReleaseRuleTemporaries() {
    kept = {};
}

}  // namespace Draveth
