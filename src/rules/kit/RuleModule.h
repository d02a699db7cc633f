#pragma once

#include <vector>

#include "classify/structural/rules/RuleFunction.h"
#include "rules/kit/DiffSlot.h"
#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

/// A module of compiled rules: the rows of its tables by ascending slot, and the function and index tables by which
/// rule files are bound to them. Every row starts a unit.
class CRuleModule {
public:
    /// A slot that is entered twice is an assertion failure.
    CRuleModule(uint32_t id, int slotCount, std::initializer_list<CFirstLevelTable> firstLevelTables,
                std::initializer_list<CDiffTables> differentialTables);
    CRuleModule(const CRuleModule&) = delete;
    CRuleModule& operator=(const CRuleModule&) = delete;
    ~CRuleModule();

    uint32_t Id() const { return code.moduleId; }
    CFirstLevelTable FirstLevel() const { return firstLevel; }
    CDiffTable Differential() const { return differential; }
    /// Null when the slot holds no such rule.
    const CFirstLevelSlot* FindFirstLevel(int slot) const;
    const CDiffSlot* FindDifferential(int slot) const;

    /// Offers the rules to the rule files that are read from now on.
    void Register();
    void Unregister();

private:
    class CFirstLevelBody;
    class CDiffBody;

    std::vector<CFirstLevelSlot> firstLevel;
    std::vector<CDiffSlot> differential;
    std::vector<CFirstLevelBody> firstLevelBodies;
    std::vector<CDiffBody> differentialBodies;
    std::vector<const Qel::INativeFunction*> functions;
    std::vector<uint32_t> unitStarts;
    Qel::CQelCompiledNativeCode code;

    void Enter(int slot, const IRuleBody& body);
};

// Running one rule without a rule file, as training and tests do.

enum class RuleEnd : uint8_t { Completed, FailedCheck, RaisedError };

struct CFirstLevelOutcome {
    RuleEnd end = RuleEnd::Completed;
    /// Where a completed rule decided, or the check that ended it; none when it raised another error.
    const char* file = "";
    unsigned line = 0;
};

/// The answer is left in the record, which is withdrawn unless the rule completes.
CFirstLevelOutcome TryRule(const CFirstLevelSlot& row, CCalligraphAnalyzerContext& context,
                           CStructFirstLevelDecision& record);
/// The answer is left in the record, whose features are cleared unless the rule completes.
RuleEnd TryRule(const CDiffSlot& row, CDiffFeaturesVector& record);

}  // namespace Draveth::Rules
