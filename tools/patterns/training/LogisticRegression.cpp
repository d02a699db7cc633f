/*
 * Fits a logistic regression by Newton's method on standardised columns, then turns the weights
 * back to the scale of the raw ones. FitLogistic first settles the required columns, then lets
 * CProblem add optional ones in small batches with a Newton step after each. The steps share the
 * weights and the list of active rows; the weight of a row that is not active stays zero.
 */
#include "training/LogisticRegression.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <algorithm>
#include <numeric>

#include "training/EigenBlocking.h"

namespace Draveth::Patterns {

namespace {

using Matrix = Eigen::MatrixXf;
using Vector = Eigen::VectorXf;

constexpr int FirstNewtonSteps = 5;
constexpr int ColumnsPerChoice = 2;
/// The least fall in the loss, for each example, that earns an optional column its place.
constexpr float LeastBenefit = 0.0006f;

/// The standardised problem. Row 0 of `inputs` is the constant; the columns are the examples.
class CProblem {
public:
    Vector mean, spread, weights;
    std::vector<int> active;

    CProblem(const CExamples& examples, const CFitOptions& options)
        : inputs(examples.Columns() + 1, examples.Count()), targets(examples.Count()) {
        for (int i = 0; i < examples.Count(); i++) {
            std::ranges::copy(examples.Row(i), inputs.col(i).data() + 1);
            targets[i] = examples.IsPositive(i);
        }
        // The constant's row is zero while the mean and spread are taken, which gives it mean 0
        // and spread 1. It becomes ones only after the scaling, so the way back to raw columns
        // leaves it alone.
        inputs.row(0).setZero();
        mean = inputs.rowwise().mean();
        inputs.colwise() -= mean;
        // The added 1 keeps a column that never varies from dividing by zero.
        spread = (inputs.cwiseAbs2().rowwise().mean().array() + 1).sqrt();
        inputs = spread.cwiseInverse().asDiagonal() * inputs;
        inputs.row(0).setOnes();

        const float share = std::clamp(targets.mean(), 0.01f, 0.99f);
        importance = Vector::Ones(targets.size());
        // Balancing gives both classes the same total: with a share of 0.2, a positive example
        // weighs 2.5 and a negative one 0.625.
        if (options.balancesClasses)
            importance = targets / (2 * share) + (importance - targets) / (2 - 2 * share);
        penalty = options.shrinkage * examples.Count() + 1;
        weights = Vector::Zero(inputs.rows());
        active.resize(inputs.rows() - options.optionalColumns);
        std::iota(active.begin(), active.end(), 0);
    }

    void TakeNewtonStep() {
        UpdateErrors();
        const Matrix used = inputs(active, Eigen::all);
        Matrix curvature = Matrix::Identity(active.size(), active.size()) * penalty;
        curvature(0, 0) = 1;
        // The slope needs the curvature while it holds nothing but the penalty; the examples' part
        // is added afterwards. That part fills just the lower triangle, which is all that the
        // solver reads.
        const Vector slope = used * errors - curvature * weights(active);
        curvature.selfadjointView<Eigen::Lower>().rankUpdate(used * doubt.cwiseSqrt().asDiagonal());
        weights(active) += curvature.selfadjointView<Eigen::Lower>().llt().solve(slope);
    }

    /// Makes the most promising of the other columns active; false when none is worth it.
    bool ChooseColumns() {
        UpdateErrors();
        // Half of this is the fall in the loss that a Newton step on the column alone promises.
        // With 1000 examples, it must exceed 0.6.
        Vector benefit = (inputs * errors).cwiseAbs2().array() / ((inputs.cwiseAbs2() * doubt).array() + penalty);
        benefit(active).setZero();
        const size_t before = active.size();
        for (int i = 0; i < ColumnsPerChoice; i++) {
            Eigen::Index best;
            if (benefit.maxCoeff(&best) / 2 > LeastBenefit * targets.size())
                active.push_back(static_cast<int>(best));
            // Cleared so that the next turn finds another column.
            benefit[best] = 0;
        }
        return active.size() > before;
    }

private:
    Matrix inputs;
    Vector targets, importance, errors, doubt;
    float penalty;

    void UpdateErrors() {
        // The cap at 30 keeps the exponential finite, however strongly an example is held to be
        // negative.
        const Eigen::ArrayXf belief = ((-inputs.transpose() * weights).array().min(30).exp() + 1).inverse();
        errors = importance.array() * (targets.array() - belief);
        doubt = importance.array() * belief * (1 - belief);
    }
};

}  // namespace

float CLinearModel::Score(std::span<const float> row) const {
    return std::inner_product(row.begin(), row.end(), weights.begin(), constant);
}

CLinearModel FitLogistic(const CExamples& examples, const CFitOptions& options) {
    FixBlockingSizes();
    CProblem problem(examples, options);
    for (int step = 0; step < FirstNewtonSteps; step++)
        problem.TakeNewtonStep();
    for (int chosen = 0; chosen < options.chosenColumns && problem.ChooseColumns(); chosen += ColumnsPerChoice)
        problem.TakeNewtonStep();
    problem.TakeNewtonStep();

    // A standardised weight of 4 with mean 10 and spread 2 becomes a raw weight of 2, and takes 20
    // from the constant.
    const Vector weights = problem.weights.cwiseQuotient(problem.spread);
    return {weights[0] - weights.dot(problem.mean),
            {weights.begin() + 1, weights.end()},
            {problem.mean.begin() + 1, problem.mean.end()}};
}

}  // namespace Draveth::Patterns
