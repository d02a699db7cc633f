#pragma once

#include <functional>
#include <string>

namespace Draveth::Testing {

/// What `run` gives in a child process of its own, or what kept the child from giving it.
std::string InChildProcess(const std::function<std::string()>& run);

/// Has the system call numbered `call` fail with EPERM in this process from now on, which cannot be undone: for a
/// child process. Gives whether it could.
bool RefuseCall(long call);

/// What `run` gives in a child process in which the system call numbered `call` fails with EPERM, as one that a file
/// system or a sandbox refuses; or "cannot refuse the call".
std::string WithCallRefused(long call, const std::function<std::string()>& run);

}  // namespace Draveth::Testing
