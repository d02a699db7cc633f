#pragma once

namespace Draveth {

/// Starts the engine and registers its objects with the factory. Call it before creating any of them by name; further
/// calls do nothing. If it throws, the engine stays stopped and the call may be repeated.
void InitializeModule();

/// Frees what the engine keeps between sessions, such as the loaded patterns. No engine object may be alive.
/// A process that is about to exit need not call it.
void TerminateModule();

}  // namespace Draveth
