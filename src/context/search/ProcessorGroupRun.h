#pragma once

#include <span>

#include "context/search/LanguageProcessor.h"

namespace Draveth {

/// Runs the processors of the current analyser on one word, group by group and the most promising one first, until
/// a variant is beyond doubt.
class CProcessorGroupRun {
public:
    CProcessorGroupRun(CContextFragment& word, CVariantList& found);

    void RunGroups();
    int GeneratedPaths() const { return generatedPaths; }

private:
    using CGroup = std::span<CLanguageProcessor*>;

    /// What the processor that runs next could still achieve.
    struct CRival {
        int bestPathWeight = UndefinedWeight;
        ProcessorPriority priority = ProcessorPriority::Emergency;
    };

    CContextFragment& word;
    CVariantList& found;
    Cvx::CFastArray<CLanguageProcessor*, 20> queue;
    /// The weight of the best path that any processor could take, or `UndefinedWeight`.
    int predictedWeight = UndefinedWeight;
    /// The best path gave a word of the line's language or a number.
    bool hasGoodWord = false;
    int generatedPaths = 0;
    int bound = UndefinedWeight / 2;

    /// True when no later group is to run.
    bool RunGroup(CGroup group);
    void PrepareGroup(CGroup group) const;
    bool IsProcessorBefore(const CLanguageProcessor& a, const CLanguageProcessor& b) const;
    bool CheckGeneratedVariants(CVariantList& list, CRival rival);
    bool EndsSearch(CContextVariant& variant, CRival rival);
    bool IsSureNumber(const CContextVariant& variant) const;
};

}  // namespace Draveth
