#pragma once

namespace Draveth {

/// The client's window that owns the engine's dialogs, or null. Only the dialog library looks behind it.
using WindowHandle = void*;

}  // namespace Draveth
