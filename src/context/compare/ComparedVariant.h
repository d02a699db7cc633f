#pragma once

#include "context/analysis/LeftContext.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

class CContextVariant;

/// A variant with all that it is compared by. In one array either every record has a predecessor or none has.
struct CComparedVariant {
    /// The record chosen with this one for the neighbouring word, during line agreement.
    const CComparedVariant* predecessor = nullptr;
    CContextVariant* variant = nullptr;
    /// The key of the first, rough sort.
    int weight = 0;
    /// How it scores against the best record: 0 for that one, and as a rule negative for the others.
    int distance = 0;
    CLeftContext context;
};

using CComparedVariantArray = Cvx::CFastArray<CComparedVariant, 50>;

}  // namespace Draveth
