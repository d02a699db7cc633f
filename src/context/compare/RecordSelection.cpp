/*
 * Orders, thins and marks the competing variants of a word or line, working in place on the array
 * of records. The steps lean on sorting: duplicates are sought only among neighbours, and the
 * weight limits are measured from the front record, taken as the best. Sorting uses the record's
 * own weight, while the limits use the variant's total weight. Pruning and line reduction read the
 * front record at once, so they need an array that is not empty.
 */
#include "context/compare/RecordSelection.h"

#include <algorithm>
#include <optional>

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"

namespace Draveth {
namespace {

bool HaveEqualVariants(const CComparedVariant& a, const CComparedVariant& b) {
    return CContextVariant::Compare(*a.variant, *b.variant) == 0;
}

// Equal variants that continue different predecessors are different chains and both stay. Each
// record is checked against all earlier ones, as others may stand between two repeats. Going
// backwards keeps the earliest and leaves the indices still to be visited unchanged by an erase.
void RemoveRepeatedChains(CComparedVariantArray& records) {
    for (int i = records.size() - 1; i > 0; i--) {
        const auto repeats = [&](const CComparedVariant& earlier) {
            return earlier.predecessor == records[i].predecessor && HaveEqualVariants(earlier, records[i]);
        };
        if (std::any_of(records.begin(), &records[i], repeats))
            records.erase(&records[i]);
    }
}

// The front record is always chosen, and the scan stops at the first total more than 20 below it.
// With totals 300, 290, 285, 275 and heights 24, 24, 30, 18, the records of 300 and 285 are
// chosen. Height 0 never adds a record.
CComparedVariantArray BestOfEachHeight(const CComparedVariantArray& records) {
    const int lowest = records.front().variant->TotalWeight() - 20;
    CComparedVariantArray chosen{records.front()};
    for (int i = 1; i < records.size() && records[i].variant->TotalWeight() >= lowest; i++) {
        const int height = records[i].context.height;
        const auto hasHeight = [=](const CComparedVariant& record) { return record.context.height == height; };
        if (height != 0 && std::ranges::none_of(chosen, hasHeight))
            chosen.push_back(records[i]);
    }
    return chosen;
}

// Two word models are marked whenever either has a shortest piece above 1. Otherwise an equal
// letter count can excuse the difference, if there is a dictionary, the best has a shortest piece
// of 3 or more, or both or neither are number-like.
std::optional<ContextLetterFlag> ChooseMark(const CContextVariant& best, const CContextVariant& rival,
                                            const CContextAnalizer& analizer) {
    const int pass = analizer.LanguageSet().GetFlags().Has(TextLanguageFlag::RightToLeft) ? 1 : 0;
    const bool hasDictionary = analizer.HasDictionaryProcessor(pass);
    if (best.model->IsOfModelClass(ModelClass::Word) && rival.model->IsOfModelClass(ModelClass::Word) &&
        std::max(best.shortestPiece, rival.shortestPiece) > 1)
        return hasDictionary ? ContextLetterFlag::DictionaryDisagreement : ContextLetterFlag::Disagreement;
    if (best.LetterCount() == rival.LetterCount() &&
        (hasDictionary || best.shortestPiece >= 3 || best.model->IsNumberLike() == rival.model->IsNumberLike()))
        return std::nullopt;
    return ContextLetterFlag::Disagreement;
}

// A letter counts as shared when the rival has the best's first candidate among its own, even if
// not first. If no letter differs, the result is the shorter length, which may lie one past that
// variant's last letter.
int FirstDifference(const CContextVariant& best, const CContextVariant& rival) {
    const int common = std::min(best.LetterCount(), rival.LetterCount());
    int index = 0;
    while (index < common && rival.HasCandidate(index, best.FirstCandidate(index)))
        index++;
    return index;
}

}  // namespace

// By insertion: the arrays are short, and a library's stable sort would allocate.
void SortByWeight(CComparedVariantArray& records) {
    const auto isBefore = [](const CComparedVariant& a, const CComparedVariant& b) {
        return a.weight != b.weight ? a.weight > b.weight : CContextVariant::Compare(*a.variant, *b.variant) < 0;
    };
    // Everything before `record` is already sorted. The upper bound puts it after its equals,
    // which keeps their order: weights 5, 9, 7 become 9, 5, 7 and then 9, 7, 5.
    for (CComparedVariant& record : records)
        std::rotate(std::upper_bound(records.begin(), &record, record, isBefore), &record, &record + 1);
}

void RemoveDuplicates(CComparedVariantArray& records) {
    for (int i = records.size() - 1; i > 0; i--)
        if (HaveEqualVariants(records[i - 1], records[i]))
            records.erase(&records[records[i - 1].variant->errorCount > records[i].variant->errorCount ? i - 1 : i]);
}

void RemoveWeakRecords(CComparedVariantArray& records) {
    const int lowest = records.front().variant->TotalWeight() - 10;
    int count = 0, unconfirmed = 0, permitted = 0;
    for (const CComparedVariant& record : records) {
        const CContextVariant& variant = *record.variant;
        permitted += !variant.flags.Has(VariantFlag::MayBeProhibited);
        // A word that a dictionary confirms, not in small capitals, is passed over: never pruned, and not one that
        // stays, so it is neither the first that stays nor one of the ten; both are counted among the others only.
        if (variant.IsSmallCapitals() || !variant.IsConfirmed()) {
            const bool isClose = unconfirmed < 10 && variant.TotalWeight() >= lowest;
            const bool isObvious = variant.flags.Has(VariantFlag::FirstChoice) || variant.errorCount == 0;
            // The first unconfirmed record stays however weak it is, and nothing is dropped until
            // two records that are surely permitted have been read, this one included.
            if (unconfirmed > 0 && !isClose && !isObvious && permitted > 1)
                continue;
            unconfirmed++;
        }
        records[count++] = record;
    }
    records.resize(count);
}

void ReduceLineVariants(CComparedVariantArray& records) {
    // Repeats go first, so that they don't take up the few places below.
    if (records.front().predecessor)
        RemoveRepeatedChains(records);
    if (const CComparedVariantArray chosen = BestOfEachHeight(records); chosen.size() > 1) {
        records = chosen;
        return;
    }
    // Totals 100, 99, 98, 97 leave three records; five is the most that can stay.
    const int lowest = records.front().variant->TotalWeight() - 2;
    int count = 1;
    while (count < std::min(records.size(), 5) && records[count].variant->TotalWeight() >= lowest)
        count++;
    records.resize(count);
}

void MarkDisagreement(const CComparedVariantArray& records, const CContextAnalizer& analizer) {
    if (records.size() < 2)
        return;
    const CContextVariant& best = *records.front().variant;
    const CContextVariant* rival = nullptr;
    for (const CComparedVariant& record : records) {
        record.variant->flags.Set(VariantFlag::TookPartInAgreement);
        // There is no early exit: every record must get the flag above, and the rival ends up as
        // the last record whose letters differ from the best's.
        if (!best.HasSameLetters(*record.variant))
            rival = record.variant;
    }
    const auto mark = rival ? ChooseMark(best, *rival, analizer) : std::nullopt;
    if (!mark)
        return;
    const int index = FirstDifference(best, *rival);
    // Every record gets the mark, not just the two compared. A shorter one gets it on its last
    // letter: index 4 in a variant of four letters becomes 3.
    for (const CComparedVariant& record : records)
        (*record.variant)[std::min(index, record.variant->LetterCount() - 1)].flags.Set(*mark);
}

}  // namespace Draveth
