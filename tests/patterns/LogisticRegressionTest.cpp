#include "training/LogisticRegression.h"

#include <gtest/gtest.h>
#include <Eigen/Core>

#include "platform/corvix/Random.h"

namespace Draveth::Patterns {

namespace {

/// Many examples, so that a product over them is cut into blocks on a machine with a small cache.
CExamples NoisyExamples() {
    Cvx::CRandom random(7);
    CExamples examples(7);
    for (int i = 0; i < 1000; i++) {
        std::vector<float> row(7);
        for (float& value : row)
            value = static_cast<float>(random.Uniform(-3, 40));
        examples.Add(row, row[0] + row[4] * 0.3f + static_cast<float>(random.Uniform(-20, 20)) > 22);
    }
    return examples;
}

/// Machines that report a small and a large first-level cache.
constexpr std::ptrdiff_t Caches[][3] = {{16 * 1024, 512 * 1024, 8 << 20}, {48 * 1024, 1 << 20, 384 << 20}};

}  // namespace

// The weights that the patterns files keep must not depend on the machine that trains them: one trained where the
// first-level cache is larger gave a rule model's constant a rounding apart.
TEST(LogisticRegression, FitsTheSameWhateverCachesTheMachineReports) {
    const CExamples examples = NoisyExamples();
    std::vector<CLinearModel> models;
    for (const auto& [level1, level2, level3] : Caches) {
        Eigen::setCpuCacheSizes(level1, level2, level3);
        models.push_back(FitLogistic(examples, {.shrinkage = 0.05f}));
    }
    EXPECT_EQ(models[0].constant, models[1].constant);
    EXPECT_EQ(models[0].weights, models[1].weights);
}

}  // namespace Draveth::Patterns
