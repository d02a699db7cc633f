#pragma once

#include "classify/structural/rules/RuleFunction.h"
#include "platform/qel/OperationLibrary.h"

namespace Draveth::Interp {

/// The operations under one of the two ids. Both have the same rows.
const Qel::CQelOperationLibrary& OperationLibrary(OperationLibraryId id);

}  // namespace Draveth::Interp
