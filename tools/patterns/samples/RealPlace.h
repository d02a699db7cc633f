#pragma once

#include <string>
#include <vector>

// Where a path really leads, named folder by folder from the root through open folders rather than by path.
namespace Draveth::Patterns {

/// The names along the way from the root to where `path` leads through links: of the folders, and of the file. The
/// folders are asked of the system from the one that holds the file up, as a path deeper than the longest could not.
std::vector<std::string> RealPlace(const std::string& path);

}  // namespace Draveth::Patterns
