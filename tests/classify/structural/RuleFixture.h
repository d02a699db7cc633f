#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "classify/patterns/PatternsManager.h"
#include "classify/patterns/RecVariantList.h"
#include "classify/structural/patterns/StructPatternsSelection.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "support/TemporaryFolder.h"
#include "support/TextArt.h"

namespace Draveth::Testing {

/// A compiled rule whose behaviour the test sets.
struct CFakeRule final : IRuleBody {
    Qel::FunctionShape shape;
    std::function<void(CCalligraphAnalyzerContext&, CStructFirstLevelDecision&)> decide;
    std::function<void(CDiffFeaturesVector&)> differentiate;
    std::function<bool()> test;
    std::function<CFixedNumber()> measure;
    std::function<CFixedNumber()> scorePair;

    explicit CFakeRule(Qel::FunctionShape shape) : shape(shape) {}

    Qel::FunctionShape Shape() const override { return shape; }
    void Decide(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& decision) const override {
        decide(context, decision);
    }
    void Differentiate(CDiffFeaturesVector& features) const override { differentiate(features); }
    bool Test(CCalligraphAnalyzerContext&) const override { return test(); }
    CFixedNumber Measure(CCalligraphAnalyzerContext&) const override { return measure(); }
    CFixedNumber ScorePair(CCalligraphAnalyzerContext&, const Cvx::CPtr<CRecognizerImage>&,
                           const Cvx::CPtr<CRecognizerImage>&) const override {
        return scorePair();
    }
};

/// A rule module with one fake rule of each shape, rule files that use them, and a pattern manager that loads those.
/// "5" has the first-level rule, the pairs among "3", "5" and "8" have the differential one, and the merge of "r" and
/// "|" into "П" has the pair score.
class CRuleFixture : public testing::Test, public CPatternsManager {
public:
    CRuleFixture();
    ~CRuleFixture() override;

    Cvx::CPtr<CPatternsProxy> GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                          const CPatternList* selection) override;

protected:
    static constexpr uint32_t ModuleId = 77;
    enum Slot : uint32_t { FirstLevelSlot, DifferentialSlot, PredicateSlot, MeasureSlot, UnbuiltSlot, PairScoreSlot };

    CFakeRule firstLevel{Qel::FunctionShape::FirstLevel};
    CFakeRule differential{Qel::FunctionShape::Differential};
    CFakeRule predicate{Qel::FunctionShape::Predicate};
    CFakeRule measure{Qel::FunctionShape::Measure};
    CFakeRule pairScore{Qel::FunctionShape::PairScore};
    CStructCodeFile codeFile;
    CStructDiffFile diffFile;
    CTemporaryFolder folder;

    /// Writes the two files and loads them.
    CStructPatternsSelection& Load();

    /// A character that stands on the base line of a line whose letters are 20 high.
    static CMetricImage MetricOf(const CRLEImage& pixels);
    static Cvx::CPtr<CRecognizerImage> BlockImage(int width = 14, int height = 20);
    static CRecVariantList Readings(std::initializer_list<std::pair<Grapheme, int>> weights);
    /// Such as "5:50 3:46".
    static std::string ToText(const CRecVariantList& list);

private:
    const Qel::INativeFunction* functions[6] = {&firstLevel, &differential, &predicate, &measure, nullptr, &pairScore};
    const uint32_t unitStarts[7] = {0, 1, 2, 3, 4, 5, 6};
    Qel::CQelCompiledNativeCode module{ModuleId, functions, unitStarts};
    Cvx::CPtr<CPatternsProxy> loaded;
};

}  // namespace Draveth::Testing
