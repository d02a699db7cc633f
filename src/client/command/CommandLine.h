#pragma once

#include <optional>

#include "client/Reader.h"

namespace Draveth::Client {

/// What the user asked for on the command line.
struct CCommandLine {
    enum class Format { Text, Tsv };
    /// Which program is parsing: the trainer needs a patterns file, and can edit it instead of reading images.
    enum class Program { Reader, Trainer };

    std::string programName;
    std::vector<std::string> images;
    CReadOptions options;
    std::vector<Cvx::CRect> blocks;
    Format format = Format::Text;
    int defaultResolution = 300;
    bool editPatterns = false;

    /// Also applies the settings given. Answers an exit status when there is nothing more to do: after help, or a
    /// line on standard error that says what is wrong.
    std::optional<int> Parse(int argc, char** argv, Program program);
};

}  // namespace Draveth::Client
