#pragma once

#include "context/search/ExpressionObjects.h"

namespace Draveth::Testing {

/// The expression objects' names, registered while it lives, as the engine's start-up registers them.
struct CExpressionClasses {
    CExpressionClasses() { RegisterExpressionClasses(); }
    ~CExpressionClasses() { UnregisterExpressionClasses(); }
    CExpressionClasses(const CExpressionClasses&) = delete;
    CExpressionClasses& operator=(const CExpressionClasses&) = delete;
};

}  // namespace Draveth::Testing
