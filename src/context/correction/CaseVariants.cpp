/*
 * Splits the body of a variant at its separators, works out which cases each run can take, and
 * adds a narrowed copy for each pattern of cases that all runs allow. The runs are found once and
 * shared by all attempts; an attempt only overwrites `chosen`. The given variant is not changed,
 * so the masks stay true throughout.
 */
#include "context/correction/CaseVariants.h"

#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

enum class RunCase : uint8_t {
    Mixed = 0x1,  ///< Some candidates suit none of the other three.
    Small = 0x2,
    Capital = 0x4,
    Title = 0x8,
};
using RunCases = Cvx::CFlags<RunCase>;

/// A stretch of the body between separators.
struct CCaseRun {
    int from;
    int to;
    RunCases possible;
    RunCase chosen = RunCase::Mixed;
};
using CCaseRuns = Cvx::CFastArray<CCaseRun, 8>;

const CLetterSet& SmallOrCaseless = CaseMaskLetters[CaseMask::Caseless | CaseMask::Small];
const CLetterSet& CapitalOrCaseless = CaseMaskLetters[CaseMask::Caseless | CaseMask::Capital];
const CLetterSet& Initials = CaseMaskLetters[CaseMask::Capital | CaseMask::Title];

// The check in `GetCaseMask` and the narrowing in `ApplyCaseModes` both take their set here; were
// they to differ, a possible title could lose its first letter.
const CLetterSet& InitialsOfRun(int length) {
    return length == 1 ? Tongara::LinguisticTitleLetters : Initials;
}

RunCases GetCaseMask(const CContextVariant& variant, int from, int to) {
    // Caseless letters are allowed in either case, so `required` asks for at least one letter that
    // shows it; otherwise a run without any cased letter would pass as small and as capital.
    const auto canBe = [&](int first, const CLetterSet& allowed, const CLetterSet& required) {
        return variant.EachLetterHasCandidateIn(first, to, allowed) && variant.HasLetterInSet(first, to, required);
    };
    const auto isAlready = [&](int first, const CLetterSet& allowed) {
        return !AnyIndex(first, to, [&](int i) { return variant.HasLetterOutsideSet(i, allowed); });
    };

    RunCases cases;
    if (canBe(from, SmallOrCaseless, Tongara::LinguisticSmallLetters)) {
        cases.Set(RunCase::Small);
        // Stopping here leaves a single bit, which tells `ApplyCaseModes` that nothing is left to
        // narrow. With C or c and O or o no test stops, and the result holds all four bits.
        if (isAlready(from, SmallOrCaseless))
            return cases;
    }
    if (canBe(from, CapitalOrCaseless, Tongara::LinguisticCapitalLetters)) {
        cases.Set(RunCase::Capital);
        if (isAlready(from, CapitalOrCaseless))
            return cases;
    }
    const CLetterSet& initials = InitialsOfRun(to - from);
    if (variant.HasCandidateInSet(from, initials) &&
        (to - from == 1 || canBe(from + 1, SmallOrCaseless, Tongara::LinguisticSmallLetters))) {
        cases.Set(RunCase::Title);
        if (!variant.HasLetterOutsideSet(from, initials) && isAlready(from + 1, SmallOrCaseless))
            return cases;
    }
    cases.Set(RunCase::Mixed);
    return cases;
}

CCaseRuns FindCaseRuns(const CContextVariant& variant) {
    CCaseRuns runs;
    // Going one past the last letter closes the final run. In x-ray the runs are 0 to 1 and 2 to
    // 5; empty stretches are dropped.
    for (int from = variant.bodyStart, i = from; i <= variant.bodyEnd; i++) {
        if (i < variant.bodyEnd && !variant.HasCandidateInSet(i, SlashDashPlusLetters))
            continue;
        if (from < i)
            runs.push_back({from, i, GetCaseMask(variant, from, i)});
        from = i + 1;
    }
    return runs;
}

void ApplyCaseModes(const CContextVariant& variant, const CCaseRuns& runs, CVariantList& list) {
    // One run that cannot take its case rules the copy out. So does a variant that already has
    // this pattern, or one without runs, for which the second test holds trivially.
    if (!std::ranges::all_of(runs, [](const CCaseRun& run) { return run.possible.Has(run.chosen); }) ||
        std::ranges::all_of(runs, [](const CCaseRun& run) { return run.possible == RunCases(run.chosen); }))
        return;
    auto* copy = new CContextVariant(variant);
    list.AddLast(copy);
    for (const CCaseRun& run : runs) {
        // A run is given one case: a mixed one is what no copy can be made for.
        CVX_ASSERT(run.chosen != RunCase::Mixed);
        const CLetterSet& letters = run.chosen == RunCase::Capital ? CapitalOrCaseless : SmallOrCaseless;
        copy->NarrowRange(run.from, run.from + 1,
                          run.chosen == RunCase::Title ? InitialsOfRun(run.to - run.from) : letters);
        copy->NarrowRange(run.from + 1, run.to, letters);
    }
}

}  // namespace

void AddCaseVariants(const CContextVariant& variant, CVariantList& list) {
    CCaseRuns runs = FindCaseRuns(variant);
    const auto tryCases = [&](auto caseOf) {
        for (CCaseRun& run : runs)
            run.chosen = caseOf(run);
        ApplyCaseModes(variant, runs, list);
    };
    for (RunCase same : {RunCase::Small, RunCase::Capital, RunCase::Title})
        tryCases([=](const CCaseRun&) { return same; });
    if (runs.size() < 2)
        return;

    // Compares addresses, so `run` must stay a reference to the element itself.
    tryCases([&](const CCaseRun& run) { return &run == runs.begin() ? RunCase::Title : RunCase::Small; });
    const auto canBeTitle = [](const CCaseRun& run) { return run.possible.Has(RunCase::Title); };
    // If all runs or none can be titles, an earlier attempt covered it. Otherwise this gives forms
    // such as USA-Wide.
    if (std::ranges::any_of(runs, canBeTitle) && !std::ranges::all_of(runs, canBeTitle))
        tryCases([&](const CCaseRun& run) { return canBeTitle(run) ? RunCase::Title : RunCase::Capital; });
}

}  // namespace Draveth
