#include <exception>
#include <iostream>

#include "context/trigram/TrigrammChecker.h"
#include "platform/corvix/SharedFiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: draveth-trigrams DATA-FOLDER\nBrings the trigrams of every dictionary there up to date.\n";
        return 2;
    }
    try {
        Cvx::SetDataFolder(argv[1]);
        Draveth::PrepareTrigramData();
    } catch (const std::exception& error) {
        std::cerr << "draveth-trigrams: " << error.what() << '\n';
        return 1;
    }
}
