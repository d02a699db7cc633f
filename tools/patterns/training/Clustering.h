#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Draveth::Patterns {

/// The mean and the variance of each dimension over the members of a cluster.
struct CCluster {
    std::vector<float> mean;
    std::vector<float> variance;
};

/// Divides the points into at most `count` clusters by k-means, leaving out those too small to be trusted.
std::vector<CCluster> FindClusters(std::span<const std::span<const uint8_t>> points, int count);

}  // namespace Draveth::Patterns
