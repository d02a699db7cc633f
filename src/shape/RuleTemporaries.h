#pragma once

#include "platform/corvix/Object.h"
#include "shape/RecognizerImage.h"

// What rule code may keep for as long as a rule runs on this thread.

namespace Draveth {

/// Marks the time that a rule runs. The temporaries are released when the outermost run ends, however it ends.
class [[nodiscard]] CRuleRunScope {
public:
    CRuleRunScope();
    CRuleRunScope(const CRuleRunScope&) = delete;
    CRuleRunScope& operator=(const CRuleRunScope&) = delete;
    ~CRuleRunScope();

    /// How many runs are under way.
    static int Nesting();
};

/// While a rule runs, keeps the intersection of two images in place of the one kept before.
void KeepIntersection(Cvx::CPtr<CRecognizerImage> a, Cvx::CPtr<CRecognizerImage> b, Cvx::CPtr<CRecognizerImage> result);
/// The kept intersection if it is that of these two images, in either order; else null.
Cvx::CPtr<CRecognizerImage> LookupIntersection(const CRecognizerImage& a, const CRecognizerImage& b);

/// Forgets the kept intersection: when the outermost run ends, and on every edit of any image.
void ReleaseRuleTemporaries();

}  // namespace Draveth
