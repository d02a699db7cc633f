#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "samples/LineAlignment.h"

// What the alignments of the engine's readings with the transcriptions found over all the lines cut, for the report.
namespace Draveth::Patterns {

/// What the alignment found over all lines.
class CAlignmentTally {
public:
    void Add(const std::string& line, const std::vector<CAlignedPair>& alignment,
             const std::vector<std::u16string>& read, const std::vector<std::u16string>& truth);
    void AddUnmeasured() { unmeasured++; }
    void AddCut(bool isSubstituted) { (isSubstituted ? substitutedCut : matchedCut)++; }

    std::string Describe() const;

private:
    struct CExample {
        int miscut;
        std::string line;
        std::string read;
        std::string truth;
    };

    int lines = 0;
    int unmeasured = 0;
    int matchedCut = 0;
    int substitutedCut = 0;
    std::array<int, 4> steps{};
    std::map<std::pair<std::string, std::string>, int> substitutions;
    std::vector<CExample> worst;
};

}  // namespace Draveth::Patterns
