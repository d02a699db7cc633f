#pragma once

#include <functional>

namespace Draveth {

/// Runs `body`, and turns a hardware fault of this thread within it into `CSehException`.
///
/// The faulted frames are abandoned, not unwound: whatever they owned is lost, and the caller must reset any pointer to
/// them. Faults of other threads go to the host's handlers, which are back in place when the call ends. Calls may nest.
/// In a build with sanitizers faults are left to them.
void GuardedCall(const std::function<void()>& body);

}  // namespace Draveth
