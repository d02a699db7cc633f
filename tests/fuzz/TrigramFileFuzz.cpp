// Trigram files, opened for English and asked about a few words.

#include "context/trigram/TrigrammChecker.h"
#include "fuzz/FuzzInput.h"
#include "grapheme/Grapheme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draveth;
    const std::string path = Fuzzing::AsFile({data, size});
    Fuzzing::Tolerating([&] {
        const CTrigrammChecker checker(path, "English"_language);
        // The words bring in lower case, a capital, a hyphen and digits. A named error from one of
        // them skips the words after it, since a single Tolerating surrounds the loop.
        for (const char* word : {"the", "Quay", "x-ray", "1874"}) {
            std::vector<Grapheme> graphemes;
            for (const char* letter = word; *letter != 0; letter++)
                graphemes.push_back(FindGrapheme(std::string(1, *letter)));
            checker.CheckPath(0, graphemes);
        }
    });
    return 0;
}
