#pragma once

#include <draveth/WindowHandle.h>

#include <functional>
#include <string_view>

#include "platform/corvix/Errors.h"

namespace Draveth {

class CCache;

/// Training or editing was asked for in a program without the dialog library.
inline constexpr Cvx::CError ERR_DV_NO_TRAINING_DIALOG{"ERR_DV_NO_TRAINING_DIALOG"};

/// Lets the user change the patterns, with letters shown in the given font, and answers whether the changes are to
/// stay. It need not undo them itself.
using PatternEditor =
    std::function<bool(CCache& patterns, WindowHandle parent, std::string_view fontName, int fontSize)>;

/// Called by the dialog library. Returns the previous editor.
PatternEditor SetPatternEditor(PatternEditor editor);

}  // namespace Draveth
