#include "context/compare/DiffComparator.h"

#include <algorithm>
#include <climits>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/RecordSelection.h"
#include "fragment/pieces/LetterPiece.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {
namespace {

constexpr int UnsetDistance = INT_MAX;
/// How many unconfirmed variants a word keeps besides its best one.
constexpr int RunnersUp = 4;

template <class Rule, class... Args>
int SumRules(const CDiffComparatorRuleMap& rules, CRuleTable<Rule> CDiffComparatorRuleMap::*table,
             const Args&... args) {
    int sum = 0;
    for (const CDiffComparatorRuleMap* map = &rules; map; map = map->parent)
        for (const CNamedRule<Rule>& rule : map->*table)
            sum += rule.function(args...);
    return sum;
}

int CheckedBonus(int bonus) {
    CVX_ASSERT(bonus <= 0);
    return bonus;
}

/// Moves on whichever side lags until both pieces have this side at one column; false when a side runs out.
bool Align(const CContextVariant& a, int& i, const CContextVariant& b, int& j, int16_t Cvx::CShortRect::*side) {
    while (i >= 0 && j >= 0) {
        const int lead = a[i].piece->rect.*side - b[j].piece->rect.*side;
        if (lead == 0)
            return true;
        if (lead < 0)
            i = a.NextPathLetter(i);
        else
            j = b.NextPathLetter(j);
    }
    return false;
}

}  // namespace

void CDiffComparator::Begin(CContextFragment& arc, const CContextFragment* nextWord) {
    word.emplace(analizer, arc);
    hasNextWord = nextWord != nullptr;
}

void CDiffComparator::End() {
    CVX_ASSERT(word.has_value());
    word.reset();
    hasNextWord = false;
}

void CDiffComparator::ApplyBonusesOnce(CContextVariant& variant, int bound) {
    CVX_ASSERT(word.has_value());
    if (variant.flags.Has(VariantFlag::BonusKnown))
        return;
    pairMode = 0;
    CComparedVariant record;
    record.variant = &variant;
    ApplyBonuses(record, bound);
}

int CDiffComparator::EvaluateSecondBonuses(const CContextVariant& variant) {
    pairMode = 0;
    int score = variant.TotalWeight();
    for (const CDiffComparatorRuleMap* map = &rules; map; map = map->parent)
        for (const auto& rule : map->secondBonuses)
            score += CheckedBonus(rule.function(variant));
    return score;
}

void CDiffComparator::SortVariants(CVariantList& list) {
    CVX_ASSERT(word.has_value());
    if (list.IsEmpty())
        return;
    pairMode = 0;
    CComparedVariantArray records;
    list.ForEach([&](CContextVariant& variant) {
        records.push_back({nullptr, &variant, variant.TotalWeight(), 0, {}});
    });
    SortByWeight(records);
    RemoveDuplicates(records);
    RemoveWeakRecords(records);
    CompareNeighbours(records, 1);

    CVariantList kept;
    kept.Take(*records.front().variant);
    records.erase(records.begin());
    if (!analizer.HasFlag(AnalizerFlag::BestVariantOnly))
        CollectRunnersUp(records, kept);
    list.DeleteAll();
    list.TakeAll(kept);
}

void CDiffComparator::CollectRunnersUp(CComparedVariantArray& records, CVariantList& kept) const {
    for (int i = records.size() - 1; i >= 0; i--) {
        if (records[i].variant->IsConfirmed()) {
            kept.Take(*records[i].variant);
            records.erase(&records[i]);
        }
    }
    if (records.empty())
        return;
    CompareNeighbours(records, RunnersUp);
    for (int i = 0; i < std::min(records.size(), RunnersUp); i++)
        kept.Take(*records[i].variant);
}

void CDiffComparator::CompareVariantArray(CComparedVariantArray& records) {
    CVX_ASSERT(word.has_value());
    if (records.empty())
        return;
    pairMode = 1;
    for (const CComparedVariant& record : records)
        record.variant->flags.Clear(VariantFlag::BonusKnown);
    for (CComparedVariant& record : records)
        ApplyBonuses(record, UndefinedWeight);
    SortByWeight(records);
    CompareNeighbours(records, records.size());
    ReduceLineVariants(records);
    MarkDisagreement(records, analizer);
}

void CDiffComparator::ApplyBonuses(CComparedVariant& record, int bound) const {
    CContextVariant& variant = *record.variant;
    const int ownWeight = variant.recognitionWeight + variant.modelWeight;
    const int bonus = SumBonuses(record, bound == UndefinedWeight ? INT64_MIN : int64_t{bound} - ownWeight);
    record.weight += ownWeight + bonus;
    // A variant that stands in several records keeps the bonus of the kindest context.
    variant.bonusWeight = variant.flags.Has(VariantFlag::BonusKnown) ? std::max(variant.bonusWeight, bonus) : bonus;
    variant.flags.Set(VariantFlag::BonusKnown);
}

int CDiffComparator::SumBonuses(const CComparedVariant& record, int64_t budget) const {
    int sum = 0;
    for (const CDiffComparatorRuleMap* map = &rules; map; map = map->parent) {
        for (const auto& rule : map->bonuses) {
            if (sum < budget)
                return sum;
            sum += CheckedBonus(RunBonusRule(rule, record));
        }
    }
    return sum;
}

int CDiffComparator::RunBonusRule(const CBonusRule& rule, const CComparedVariant& record) const {
    switch (rule.kind) {
        case RuleKind::Bonus:
            return rule.plain(*word, *record.variant, record.context);
        case RuleKind::BonusAfterPredecessor:
            if (!record.predecessor)
                return rule.afterPredecessor(*word, *record.variant, nullptr, record.context);
            return rule.afterPredecessor(*word, *record.variant, record.predecessor->variant,
                                         record.predecessor->context);
        default:
            return 0;
    }
}

// The rules are not transitive, so this is no sort: from the bottom up, each record sinks at most `limit` places.
void CDiffComparator::CompareNeighbours(CComparedVariantArray& records, int limit) const {
    CVX_ASSERT(!records.empty());
    for (CComparedVariant& record : records)
        record.distance = UnsetDistance;
    for (int start = records.size() - 2; start >= 0; start--) {
        for (int i = start; i < std::min(records.size() - 1, start + limit); i++) {
            const int score = ScorePair(records[i], records[i + 1]);
            if ((score != 0 ? score : BreakTie(records[i], records[i + 1])) >= 0) {
                records[i + 1].distance = -score;
                break;
            }
            records[i].distance = score;
            std::swap(records[i], records[i + 1]);
        }
    }
    records.front().distance = 0;
    for (int i = 1; i < std::min(limit, records.size()); i++) {
        CVX_ASSERT(records[i].distance != UnsetDistance);
        records[i].distance += records[i - 1].distance;
    }
}

// The models' weights are left out: the spelling rule weighs them afresh for each pair.
int CDiffComparator::ScorePair(const CComparedVariant& a, const CComparedVariant& b) const {
    int score = ScoreStretches(a, b);
    score += a.variant->recognitionWeight - b.variant->recognitionWeight;
    score += a.variant->bonusWeight - b.variant->bonusWeight;
    // At the first word of line agreement the records continue no word, so there is no lag to carry though the
    // next word is given.
    if (hasNextWord && a.predecessor)
        score += Cvx::RoundDiv(a.predecessor->distance - b.predecessor->distance, 2);
    return score + SumRules(rules, &CDiffComparatorRuleMap::comparisons, *word, a, b);
}

int CDiffComparator::ScoreStretches(const CComparedVariant& a, const CComparedVariant& b) const {
    const CContextVariant &x = *a.variant, &y = *b.variant;
    if (x.LetterCount() == 0 || y.LetterCount() == 0)
        return 0;
    int score = 0;
    for (int i = 0, j = 0; Align(x, i, y, j, &Cvx::CShortRect::left);) {
        int lastX = i, lastY = j;
        if (!Align(x, lastX, y, lastY, &Cvx::CShortRect::right))
            break;
        if (lastX != i || lastY != j || x[i].piece != y[j].piece)
            score += ScoreStretch({x, a.context, i, lastX}, {y, b.context, j, lastY});
        i = x.NextPathLetter(lastX);
        j = y.NextPathLetter(lastY);
    }
    return score;
}

int CDiffComparator::ScoreStretch(const CStretch& a, const CStretch& b) const {
    const int score = SumRules(rules, &CDiffComparatorRuleMap::stretches, *word, a, b);
    // Every rule of the split form is defined for one letter against two, and for two against one as that same test
    // with the sides swapped and the sign turned; it scores 0 on any other shape. So each runs once, one letter first,
    // and its answer is negated when the one letter is the second side: the same sum as running every such rule on
    // (a, b) with its mirror written out. Both kinds sum without stopping, so their order in the maps does not count.
    if (a.IsSingle() && b.IsPair())
        return score + SumRules(rules, &CDiffComparatorRuleMap::splits, *word, a, b);
    if (a.IsPair() && b.IsSingle())
        return score - SumRules(rules, &CDiffComparatorRuleMap::splits, *word, b, a);
    return score;
}

int CDiffComparator::RunPairRules(const CComparedVariant& a, const CComparedVariant& b) const {
    for (const CPairRule& rule : rules.decisive) {
        if (rule.kind == RuleKind::End)
            break;
        if (const int verdict = RunPairRule(rule, a, b))
            return verdict;
    }
    return 0;
}

int CDiffComparator::RunPairRule(const CPairRule& rule, const CComparedVariant& a, const CComparedVariant& b) const {
    switch (rule.kind) {
        case RuleKind::Pair: {
            // A plain rule sees each side's variant and context, not the word that it continues.
            const CComparedVariant plainA{.variant = a.variant, .context = a.context};
            const CComparedVariant plainB{.variant = b.variant, .context = b.context};
            return rule.pair(*word, plainA, plainB);
        }
        case RuleKind::PairWithPredecessors:
            if (!a.predecessor)
                return rule.withPredecessors(*word, *a.variant, nullptr, a.context, *b.variant, nullptr, b.context);
            // Records are chained all or none, so the second side has a predecessor too.
            CVX_ASSERT(b.predecessor);
            return rule.withPredecessors(*word, *a.variant, a.predecessor->variant, a.predecessor->context, *b.variant,
                                         b.predecessor->variant, b.predecessor->context);
        default:
            return 0;
    }
}

// Where no rule decides, the pair keeps the order of the words that they continue.
int CDiffComparator::BreakTie(const CComparedVariant& a, const CComparedVariant& b) const {
    if (const int verdict = RunPairRules(a, b))
        return verdict;
    return a.predecessor ? static_cast<int>(b.predecessor - a.predecessor) : 0;
}

}  // namespace Draveth
