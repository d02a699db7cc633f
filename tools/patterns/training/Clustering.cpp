/*
 * Groups byte vectors by k-means, with one point per matrix column. An evenly spaced selection of
 * the points is scaled by the spread of each dimension, centres are seeded and then moved to the
 * mean of their members in repeated rounds, and the groups found are measured again on the
 * unscaled values.
 */
#include "training/Clustering.h"

#include <Eigen/Core>
#include <algorithm>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Random.h"
#include "training/EigenBlocking.h"

namespace Draveth::Patterns {

namespace {

constexpr size_t MostPoints = 4000;
constexpr int LeastMembers = 10;
constexpr int Iterations = 15;

using Matrix = Eigen::MatrixXf;

/// Each further centre is drawn with a chance that grows with its distance from those there are.
Matrix SeedCentres(const Matrix& points, int count) {
    Cvx::CRandom random(points.cols());
    Matrix centres(points.rows(), count);
    Eigen::RowVectorXf nearest = Eigen::RowVectorXf::Constant(points.cols(), 1e9f);
    for (int k = 0; k < count; k++) {
        // The chance is proportional to the squared distance: with distances 1, 3, 4 and a draw of
        // 0.5, `left` goes 4, 3, 0 and stops at the second point. The equal starting distances
        // make the first draw uniform.
        double left = random.Uniform() * nearest.cast<double>().sum();
        int chosen = 0;
        while (chosen + 1 < points.cols() && (left -= nearest[chosen]) > 0)
            chosen++;
        centres.col(k) = points.col(chosen);
        nearest = nearest.cwiseMin((points.colwise() - centres.col(k)).colwise().squaredNorm());
    }
    return centres;
}

std::vector<std::vector<int>> AssignMembers(const Matrix& points, const Matrix& centres) {
    // The squared distance without the point's own norm, negated; that norm is the same for every
    // centre, so the largest value marks the nearest one.
    const Matrix closeness = (2 * centres.transpose() * points).colwise() - centres.colwise().squaredNorm().transpose();
    std::vector<std::vector<int>> members(centres.cols());
    for (int i = 0; i < points.cols(); i++) {
        Eigen::Index best;
        closeness.col(i).maxCoeff(&best);
        members[best].push_back(i);
    }
    return members;
}

}  // namespace

std::vector<CCluster> FindClusters(std::span<const std::span<const uint8_t>> source, int count) {
    // The manifest's reader refuses a count of none, and a grapheme is only clustered where it has samples.
    CVX_ASSERT(count >= 1 && !source.empty());
    FixBlockingSizes();
    const size_t taken = std::min(source.size(), MostPoints);
    const int dimensions = static_cast<int>(source.front().size());
    Matrix points(dimensions, taken);
    for (size_t i = 0; i < taken; i++)
        std::ranges::copy(source[i * source.size() / taken], points.col(i).data());

    // A dimension that varies a lot counts for less, as it will in the classifier.
    const Eigen::VectorXf spread = (points.colwise() - points.rowwise().mean()).cwiseAbs2().rowwise().mean();
    // The 4 keeps the factor finite for a constant dimension: spread 0 gives 1/2, spread 96 gives
    // 1/10.
    const Matrix scaled = (spread.array() + 4).rsqrt().matrix().asDiagonal() * points;

    // Allows 20 points per centre on average, so 100 points get at most 5; fewer than 20 still get
    // one.
    Matrix centres = SeedCentres(scaled, std::clamp<int>(taken / (2 * LeastMembers), 1, count));
    std::vector<std::vector<int>> members;
    for (int iteration = 0; iteration < Iterations; iteration++) {
        members = AssignMembers(scaled, centres);
        for (int k = 0; k < centres.cols(); k++) {
            // A centre without members stays put, as there is no mean to move it to.
            if (!members[k].empty())
                centres.col(k) = scaled(Eigen::all, members[k]).rowwise().mean();
        }
    }

    std::ranges::stable_sort(members, std::greater(), &std::vector<int>::size);
    std::vector<CCluster> clusters;
    for (const std::vector<int>& indexes : members) {
        // Sizes descend, so all later groups are too small as well; the largest is kept whatever
        // its size.
        if (!clusters.empty() && indexes.size() < LeastMembers)
            break;
        const Matrix group = points(Eigen::all, indexes);
        const Eigen::VectorXf mean = group.rowwise().mean();
        const Eigen::VectorXf variance = (group.colwise() - mean).cwiseAbs2().rowwise().mean();
        clusters.push_back({{mean.begin(), mean.end()}, {variance.begin(), variance.end()}});
    }
    return clusters;
}

}  // namespace Draveth::Patterns
