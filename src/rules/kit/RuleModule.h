#pragma once

#include <vector>

#include "classify/structural/rules/RuleFunction.h"
#include "rules/kit/DiffSlot.h"
#include "rules/kit/FirstLevelSlot.h"
#include "rules/kit/UnitSlot.h"

namespace Draveth::Rules {

/// A module of compiled rules: the rows of its tables by ascending slot, and the function and index tables by which
/// rule files are bound to them, derived from the rows. Every first-level and differential row starts a unit; the
/// other rows say where they stand.
class CRuleModule {
public:
    /// A slot that is entered twice is an assertion failure.
    CRuleModule(uint32_t id, int slotCount, std::initializer_list<CFirstLevelTable> firstLevelTables,
                std::initializer_list<CDiffTables> differentialTables,
                std::initializer_list<CUnitTable> unitTables = {});
    CRuleModule(const CRuleModule&) = delete;
    CRuleModule& operator=(const CRuleModule&) = delete;
    ~CRuleModule();

    uint32_t Id() const { return code.moduleId; }
    CFirstLevelTable FirstLevel() const { return firstLevel; }
    CDiffTable Differential() const { return differential; }
    /// Null when the slot holds no such rule.
    const CFirstLevelSlot* FindFirstLevel(int slot) const;
    const CDiffSlot* FindDifferential(int slot) const;
    CUnitTable Units() const { return units; }
    /// The first and last slot of the rows of each folder of differential rules.
    std::span<const std::pair<int, int>> DifferentialRanges() const { return differentialRanges; }
    const CUnitSlot* FindUnitSlot(int slot) const;

    int SlotCount() const { return static_cast<int>(functions.size()); }
    /// The slots that some row fills.
    int FilledSlotCount() const;
    /// The index table: where each unit begins, closed by the number of slots.
    std::span<const uint32_t> UnitStarts() const { return unitStarts; }
    /// What a rule file that names the slot finds there; null where nothing runs.
    const Qel::INativeFunction* Function(int slot) const;

    /// Offers the rules to the rule files that are read from now on.
    void Register();
    void Unregister();

private:
    class CFirstLevelBody;
    class CDiffBody;
    class CUnitBody;

    std::vector<CFirstLevelSlot> firstLevel;
    std::vector<CDiffSlot> differential;
    std::vector<CUnitSlot> units;
    std::vector<std::pair<int, int>> differentialRanges;
    std::vector<CFirstLevelBody> firstLevelBodies;
    std::vector<CDiffBody> differentialBodies;
    std::vector<CUnitBody> unitBodies;
    std::vector<const Qel::INativeFunction*> functions;
    std::vector<bool> filled;
    std::vector<uint32_t> unitStarts;
    Qel::CQelCompiledNativeCode code;

    void Enter(int slot, const IRuleBody* body, UnitPlace place = UnitPlace::Entry);
};

// Running one rule without a rule file, as training and tests do.

enum class RuleEnd : uint8_t { Completed, FailedCheck, RaisedError };

struct CFirstLevelOutcome {
    RuleEnd end = RuleEnd::Completed;
    /// Where a completed rule decided, or the check that ended it; none when it raised another error.
    const char* file = "";
    unsigned line = 0;
};

/// The answer is left in the record, which says "don't know" unless the rule completes.
CFirstLevelOutcome TryRule(const CFirstLevelSlot& row, CCalligraphAnalyzerContext& context,
                           CStructFirstLevelDecision& record);
/// The answer is left in the record, whose features are cleared unless the rule completes.
RuleEnd TryRule(const CDiffSlot& row, CDiffFeaturesVector& record);

/// A failed check passes on to the caller, as it does from an interpreted score.
CFixedNumber ScorePair(const CUnitSlot& row, CCalligraphAnalyzerContext& context,
                       const Cvx::CPtr<CRecognizerImage>& first, const Cvx::CPtr<CRecognizerImage>& second);

}  // namespace Draveth::Rules
