#include "support/DeepFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "platform/corvix/Errors.h"

namespace Draveth::Testing {

namespace {

const std::string Level(200, 'd');

}  // namespace

CDeepFolder::CDeepFolder(const std::string& base) : start(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (start < 0 || chdir(base.c_str()) != 0)
        Cvx::GenCheckLastError(base, "open");
    // Each name is short, so that only the whole path is too long.
    for (; depth * (Level.size() + 1) < 2 * PATH_MAX; depth++) {
        if (mkdir(Level.c_str(), 0700) != 0 || chdir(Level.c_str()) != 0)
            Cvx::GenCheckLastError(Level, "create the folder");
    }
}

CDeepFolder::~CDeepFolder() {
    std::error_code ignored;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(".", ignored))
        std::filesystem::remove_all(entry.path().filename(), ignored);
    for (; depth > 0 && chdir("..") == 0; depth--)
        rmdir(Level.c_str());
    if (fchdir(start) != 0) {
        // The test has its own folder to go on in.
    }
    close(start);
}

}  // namespace Draveth::Testing
