#pragma once

#include "classify/structural/rules/RuleFunction.h"
#include "interpreter/OperationTable.h"
#include "platform/qel/OperationLibrary.h"

namespace Draveth::Interp {

/// The operations under one of the two ids. Both have the same rows, each instance in table objects and arrays of
/// its own.
const Qel::CQelOperationLibrary& OperationLibrary(OperationLibraryId id);

}  // namespace Draveth::Interp
