/*
 * Checks that its one argument is a folder, makes it the data folder and has the trigram data
 * there prepared. It exits with 0 on success or help, 2 on wrong usage and 1 when an exception
 * ends the work, with its text on the error stream.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

#include "context/trigram/TrigrammChecker.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/SharedFiles.h"

int main(int argc, char** argv) {
    constexpr std::string_view Usage =
        "Usage: draveth-trigrams DATA-FOLDER\nBrings the trigrams of every dictionary there up to date.\n";
    // Any other number of arguments leaves this empty, so argv[1] is not touched before the count
    // is checked.
    const std::string_view folder = argc == 2 ? argv[1] : "";
    if (folder == "-h" || folder == "--help") {
        std::cout << Usage;
        return 0;
    }
    if (argc != 2 || folder.starts_with('-')) {
        std::cerr << Usage;
        return 2;
    }
    try {
        // A folder that is not there would otherwise hold no dictionaries, and nothing would be done without a word.
        if (struct stat status{}; stat(argv[1], &status) != 0)
            Cvx::GenCheckLastError(folder, "open");
        else if (!S_ISDIR(status.st_mode))
            Cvx::GenCheck(Cvx::ERR_FILE, folder, "open", std::strerror(ENOTDIR));
        // PrepareTrigramData takes no folder, so this must come first.
        Cvx::SetDataFolder(argv[1]);
        Draveth::PrepareTrigramData();
    } catch (const std::exception& error) {
        std::cerr << "draveth-trigrams: " << error.what() << '\n';
        return 1;
    }
}
