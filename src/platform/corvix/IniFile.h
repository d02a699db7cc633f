#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Cvx {

/// Values by section and key, both without regard to letter case, as an ini file holds them.
class CIniFile {
public:
    /// Adds the values of a UTF-8 file; a missing file adds none.
    void Load(const std::string& path);
    void Save(const std::string& path) const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);

private:
    std::map<std::string, std::map<std::string, std::string>> sections;
};

}  // namespace Cvx
