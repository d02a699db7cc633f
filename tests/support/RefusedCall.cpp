/*
 * Runs test code in a forked child and uses seccomp filters to make chosen system calls fail or
 * kill the process. The child's text comes back through a pipe. A filter cannot be removed, so
 * WithCallRefused installs it after the fork, and it ends with the child.
 */
#include "RefusedCall.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace Draveth::Testing {

std::string InChildProcess(const std::function<std::string()>& run) {
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return "no child";
    }
    if (child == 0) {
        close(ends[0]);
        std::string message;
        try {
            message = run();
        } catch (const std::exception& error) {
            message = error.what();
        }
        (void)!write(ends[1], message.data(), message.size());
        // Skips exit handlers and the flushing of stdio buffers that the child inherited from its
        // parent.
        _exit(0);
    }
    // While the parent held a write end open, its read loop would never see the end of the data.
    close(ends[1]);
    std::string message;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;)
        message.append(buffer.data(), got);
    close(ends[0]);
    // Waiting comes after reading, since a child whose text overfills the pipe blocks until
    // someone reads. A child killed before it writes gives an empty string.
    waitpid(child, nullptr, 0);
    return message;
}

namespace {

template <size_t Size>
bool Install(std::array<sock_filter, Size> filter) {
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Without the privilege to administer the system, a process may install a filter only after
    // setting no_new_privs, hence the order.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

constexpr uint32_t Refused = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);

// Only the call numbered so in this process's own calling convention meets `action`; all else is let through.
bool OnCall(long call, uint32_t action) {
    return Install(std::array<sock_filter, 4>{{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }});
}

}  // namespace

bool RefuseCall(long call) {
    return OnCall(call, Refused);
}

bool RefuseCallWith(long call, int argument, uint32_t bits, int error) {
    // The low half of the argument, as numbers lie in memory here.
    const auto at = static_cast<uint32_t>(offsetof(seccomp_data, args) + sizeof(uint64_t) * argument);
    // Another call number jumps three steps ahead to the final allow. JSET goes on to the error
    // when at least one of `bits` is set. Argument 2 is read at 16 bytes into `args`, its low 32
    // bits alone.
    return Install(std::array<sock_filter, 6>{{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, at),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<uint32_t>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }});
}

bool StopAtCall(long call) {
    return OnCall(call, SECCOMP_RET_KILL_PROCESS);
}

std::string WithCallRefused(long call, const std::function<std::string()>& run) {
    return InChildProcess([&] { return RefuseCall(call) ? run() : std::string("cannot refuse the call"); });
}

}  // namespace Draveth::Testing
