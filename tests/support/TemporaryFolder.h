#pragma once

#include <string>

namespace Draveth::Testing {

/// A fresh folder that is removed with all it holds.
class CTemporaryFolder {
public:
    CTemporaryFolder();
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;
    ~CTemporaryFolder();

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

}  // namespace Draveth::Testing
