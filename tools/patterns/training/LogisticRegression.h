#pragma once

#include <span>
#include <vector>

namespace Draveth::Patterns {

/// Examples of two classes, each a row of numbers.
class CExamples {
public:
    explicit CExamples(int columns) : columns(columns) {}

    void Add(std::span<const float> row, bool isPositive) {
        values.insert(values.end(), row.begin(), row.end());
        labels.push_back(isPositive);
    }

    int Columns() const { return columns; }
    int Count() const { return static_cast<int>(labels.size()); }
    std::span<const float> Row(int index) const { return std::span(values).subspan(index * columns, columns); }
    bool IsPositive(int index) const { return labels[index]; }

private:
    int columns;
    std::vector<float> values;
    std::vector<bool> labels;
};

/// The log-odds of the positive class: a constant plus a weight for each column.
struct CLinearModel {
    float constant = 0;
    std::vector<float> weights;
    /// The mean of each column over the examples.
    std::vector<float> means;

    float Score(std::span<const float> row) const;
};

struct CFitOptions {
    /// The weight of the L2 penalty on the standardised columns, for each example.
    float shrinkage = 0.01f;
    /// This many columns at the end are optional, and up to `chosenColumns` of them are taken, the most helpful first.
    int optionalColumns = 0;
    int chosenColumns = 0;
    /// Otherwise the commoner class has the benefit of the doubt.
    bool balancesClasses = false;
};

/// Logistic regression.
CLinearModel FitLogistic(const CExamples& examples, const CFitOptions& options);

}  // namespace Draveth::Patterns
