#include "client/command/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace Draveth::Client {

namespace {

bool isStandardInputClosed = false;

bool IsClosed(int descriptor) {
    return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

}  // namespace

void ReserveStandardStreams() {
    isStandardInputClosed = IsClosed(STDIN_FILENO);
    // Open takes the lowest free descriptor, so the gaps fill in order. Each is opened the other way round from its
    // use, so that using it fails as it would have on the closed one.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (IsClosed(descriptor)) {
            [[maybe_unused]] const int placeholder =
                open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        }
    }
}

bool WasStandardInputClosed() {
    return isStandardInputClosed;
}

}  // namespace Draveth::Client
