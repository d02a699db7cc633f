#include "rules/kit/RuleModule.h"

#include <algorithm>

#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "platform/corvix/Errors.h"
#include "rules/kit/DiffRun.h"
#include "rules/kit/FirstLevelRun.h"
#include "shape/RuleTemporaries.h"

namespace Draveth::Rules {

namespace {

// The rule's decision goes into the record as the rule returns it, before the host sees the record, which alone
// carries the answer. That is the moment the rule writes it: a rule that has decided returns at once, so no check of
// it can run, or fail, after its decision, and no input tells this apart from a write made inside the rule's body.
std::source_location RunRule(const CFirstLevelSlot& row, CCalligraphAnalyzerContext& context,
                             CStructFirstLevelDecision& record) {
    CFirstLevelRun run(context, record);
    const CDecision decision = row.rule(run);
    if (decision.kind == CDecision::Kind::Approved)
        record.Approve();
    else if (decision.kind == CDecision::Kind::Rejected)
        record.Reject();
    else if (decision.kind == CDecision::Kind::DontKnow)
        record.Abstain();  // leaves the state as it was, but checks that nothing was decided before
    return decision.place;
}

void RunRule(const CDiffSlot& row, CDiffFeaturesVector& record) {
    CDiffRun run(record);
    if (row.rule != nullptr)
        row.rule(run);
    else
        run.PushPair(row.block);
}

/// `failedAt`, when given, receives the place of a failed check.
template <class Call>
RuleEnd Try(Call call, CFirstLevelOutcome* failedAt = nullptr) {
    try {
        const CRuleRunScope running;
        call();
        return RuleEnd::Completed;
    } catch (const Cvx::CAssertionFailure& failure) {
        if (failedAt != nullptr) {
            failedAt->file = failure.File();
            failedAt->line = static_cast<unsigned>(failure.Line());
        }
        return RuleEnd::FailedCheck;
    } catch (const Cvx::CException&) {
        return RuleEnd::RaisedError;
    }
}

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int slot) {
    const auto row = std::ranges::lower_bound(rows, slot, {}, &Row::slot);
    return row != rows.end() && row->slot == slot ? &*row : nullptr;
}

}  // namespace

/// How the host meets a row that is no rule of the usual two kinds.
class CRuleModule::CUnitBody final : public IRuleBody {
public:
    explicit CUnitBody(const CUnitSlot& row) : row(row) {}

    Qel::FunctionShape Shape() const override {
        switch (row.kind) {
            case CUnitSlot::Kind::Predicate:
                return Qel::FunctionShape::Predicate;
            case CUnitSlot::Kind::PairScore:
                return Qel::FunctionShape::PairScore;
            default:
                return Qel::FunctionShape::Helper;
        }
    }
    bool Test(CCalligraphAnalyzerContext& context) const override { return row.predicate(context); }
    CFixedNumber ScorePair(CCalligraphAnalyzerContext& context, const Cvx::CPtr<CRecognizerImage>& first,
                           const Cvx::CPtr<CRecognizerImage>& second) const override {
        return Rules::ScorePair(row, context, first, second);
    }

private:
    const CUnitSlot& row;
};

class CRuleModule::CFirstLevelBody final : public IRuleBody {
public:
    explicit CFirstLevelBody(const CFirstLevelSlot& row) : row(row) {}

    Qel::FunctionShape Shape() const override { return Qel::FunctionShape::FirstLevel; }
    void Decide(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& record) const override {
        RunRule(row, context, record);
    }

private:
    const CFirstLevelSlot& row;
};

class CRuleModule::CDiffBody final : public IRuleBody {
public:
    explicit CDiffBody(const CDiffSlot& row) : row(row) {}

    Qel::FunctionShape Shape() const override { return Qel::FunctionShape::Differential; }
    void Differentiate(CDiffFeaturesVector& record) const override { RunRule(row, record); }

private:
    const CDiffSlot& row;
};

CRuleModule::CRuleModule(uint32_t id, int slotCount, std::initializer_list<CFirstLevelTable> firstLevelTables,
                         std::initializer_list<CDiffTables> differentialTables,
                         std::initializer_list<CUnitTable> unitTables)
    : functions(slotCount), filled(slotCount) {
    for (const CFirstLevelTable table : firstLevelTables)
        std::ranges::copy_if(table, std::back_inserter(firstLevel),
                             [](const auto& row) { return row.rule != nullptr; });
    for (const CDiffTables tables : differentialTables) {
        const size_t firstRow = differential.size();
        for (const CDiffTable* table : tables)
            differential.insert(differential.end(), table->begin(), table->end());
        if (differential.size() > firstRow) {
            const auto [first, last] =
                std::ranges::minmax(std::span(differential).subspan(firstRow), {}, &CDiffSlot::slot);
            differentialRanges.emplace_back(first.slot, last.slot);
        }
    }
    for (const CUnitTable table : unitTables)
        units.insert(units.end(), table.begin(), table.end());
    std::ranges::sort(firstLevel, {}, &CFirstLevelSlot::slot);
    std::ranges::sort(differential, {}, &CDiffSlot::slot);
    std::ranges::sort(units, {}, &CUnitSlot::slot);

    // The function table points into these, so they must not grow later.
    firstLevelBodies.reserve(firstLevel.size());
    differentialBodies.reserve(differential.size());
    unitBodies.reserve(units.size());
    for (const CFirstLevelSlot& row : firstLevel)
        Enter(row.slot, &firstLevelBodies.emplace_back(row));
    for (const CDiffSlot& row : differential)
        Enter(row.slot, &differentialBodies.emplace_back(row));
    // An empty entry runs nothing, and what is called directly is no business of rule files.
    for (const CUnitSlot& row : units) {
        const bool runs = row.kind != CUnitSlot::Kind::EmptyEntry && row.kind != CUnitSlot::Kind::CalledDirectly;
        Enter(row.slot, runs ? &unitBodies.emplace_back(row) : nullptr, row.place);
    }

    unitStarts.push_back(slotCount);
    std::ranges::sort(unitStarts);
    code = {id, functions, unitStarts};
}

CRuleModule::~CRuleModule() = default;

void CRuleModule::Enter(int slot, const IRuleBody* body, UnitPlace place) {
    CVX_ASSERT(slot >= 0 && slot < std::ssize(functions) && !filled[slot]);
    filled[slot] = true;
    functions[slot] = body;
    if (place == UnitPlace::Entry)
        unitStarts.push_back(slot);
}

int CRuleModule::FilledSlotCount() const {
    return static_cast<int>(std::ranges::count(filled, true));
}

const Qel::INativeFunction* CRuleModule::Function(int slot) const {
    CVX_ASSERT(slot >= 0 && slot < SlotCount());
    return functions[slot];
}

const CUnitSlot* CRuleModule::FindUnitSlot(int slot) const {
    return FindRow(units, slot);
}

const CFirstLevelSlot* CRuleModule::FindFirstLevel(int slot) const {
    return FindRow(firstLevel, slot);
}

const CDiffSlot* CRuleModule::FindDifferential(int slot) const {
    return FindRow(differential, slot);
}

void CRuleModule::Register() {
    Qel::RegisterCompiledNativeCode(code);
}

void CRuleModule::Unregister() {
    Qel::UnregisterCompiledNativeCode(code);
}

CFirstLevelOutcome TryRule(const CFirstLevelSlot& row, CCalligraphAnalyzerContext& context,
                           CStructFirstLevelDecision& record) {
    CFirstLevelOutcome outcome;
    outcome.end = Try(
        [&] {
            const std::source_location place = RunRule(row, context, record);
            outcome.file = place.file_name();
            outcome.line = place.line();
        },
        &outcome);
    // As the host does, a failed run says "don't know", which asserts that nothing was decided.
    if (outcome.end != RuleEnd::Completed)
        record.Abstain();
    return outcome;
}

CFixedNumber ScorePair(const CUnitSlot& row, CCalligraphAnalyzerContext& context,
                       const Cvx::CPtr<CRecognizerImage>& first, const Cvx::CPtr<CRecognizerImage>& second) {
    CVX_ASSERT(row.kind == CUnitSlot::Kind::PairScore);
    return row.pairScore(context, first, second);
}

RuleEnd TryRule(const CDiffSlot& row, CDiffFeaturesVector& record) {
    const RuleEnd end = Try([&] { RunRule(row, record); });
    if (end != RuleEnd::Completed)
        record.ClearFeatures();
    return end;
}

}  // namespace Draveth::Rules
