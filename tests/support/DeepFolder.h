#pragma once

#include <string>

namespace Draveth::Testing {

/// Makes the current folder one deeper than the longest path, below `base`, while it lives; then it removes what is
/// in it and the folders above it that it made, and goes back to the folder it started in.
class CDeepFolder {
public:
    explicit CDeepFolder(const std::string& base);
    CDeepFolder(const CDeepFolder&) = delete;
    CDeepFolder& operator=(const CDeepFolder&) = delete;
    ~CDeepFolder();

private:
    int start = -1;
    int depth = 0;
};

}  // namespace Draveth::Testing
