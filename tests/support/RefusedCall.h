#pragma once

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>

namespace Draveth::Testing {

/// What `run` gives in a child process of its own, or what kept the child from giving it.
std::string InChildProcess(const std::function<std::string()>& run);

/// Has the system call numbered `call` fail with EPERM in this process from now on, which cannot be undone: for a
/// child process. Gives whether it could.
bool RefuseCall(long call);
/// As `RefuseCall`, for the calls whose argument numbered `argument`, from 0, has any of `bits` set, which fail with
/// `error`.
bool RefuseCallWith(long call, int argument, uint32_t bits, int error = EPERM);
/// Has this process killed at its next system call numbered `call`, which leaves what it made as it was just before.
bool StopAtCall(long call);

/// What `run` gives in a child process in which the system call numbered `call` fails with EPERM, as one that a file
/// system or a sandbox refuses; or "cannot refuse the call".
std::string WithCallRefused(long call, const std::function<std::string()>& run);

}  // namespace Draveth::Testing
