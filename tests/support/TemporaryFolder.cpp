/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with the
 * object.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/corvix/Errors.h"

namespace Draveth::Testing {

CTemporaryFolder::CTemporaryFolder() : path(std::filesystem::temp_directory_path() / "draveth-XXXXXX") {
    // mkdtemp replaces the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data()))
        Cvx::GenCheckLastError(path, "create");
}

CTemporaryFolder::~CTemporaryFolder() {
    // With an error code remove_all reports a failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Draveth::Testing
