/*
 * Ranks two readings of the same fragment by a signed number. Two flaw rules are asked first, and
 * the first one that is not zero is the whole answer. Otherwise eight terms are summed, each
 * positive where it speaks for the first reading, so the size of a term is its weight against the
 * word scores. A sum of zero prefers neither, and KeepIfBetter then keeps the reading it already
 * holds.
 */
#include "fragment/hypotheses/HypothesisComparison.h"

#include "fragment/hypotheses/FragmentHypothesis.h"
#include "fragment/hypotheses/SlantVotes.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

constinit Cvx::CSetup<bool> UseStructHypothesesCompare2{"Draveth\\Structural", "UseStructHypothesesCompare2", false};

using CReading = const CFragmentHypothesis&;

// The flags mark a flaw, so they are subtracted crosswise: a flaw in `b` alone gives 1, in favour
// of `a`, and a flaw in both or neither gives 0 and passes the choice on.
int PreferWithoutFlaw(CReading a, CReading b) {
    return b.Has(DefectFlag::Truncated) - a.Has(DefectFlag::Truncated);
}

int PreferWithoutSecondFlaw(CReading a, CReading b) {
    // The mark decides only while both readings have upright letters or both have none; otherwise
    // the slant terms of the sum must weigh them.
    if ((a.Summary().slantKinds ^ b.Summary().slantKinds).Has(SlantKind::Upright))
        return 0;
    return b.Has(DefectFlag::EmergencyWord) - a.Has(DefectFlag::EmergencyWord);
}

int CompareWordScores(CReading a, CReading b) {
    return a.Summary().wordScore - b.Summary().wordScore;
}

/// Of two base lines, the one that makes fewer letters superscripts is the likelier.
int ComparePlusMarked(CReading a, CReading b) {
    const CReadingSummary &first = a.Summary(), &second = b.Summary();
    if (a.HasMarkedPart() == b.HasMarkedPart() || first.wordClass != second.wordClass ||
        first.slantKinds != second.slantKinds)
        return 0;
    // With one superscript letter in `a` and three in `b`, `a` gains 6 points.
    return 3 * (second.plusMarkedLetters - first.plusMarkedLetters);
}

/// What it costs to differ in slant from the text on both sides.
int SlantChangeCost(CReading reading, const CLeftContext* context) {
    const bool followsSlanted = reading.InitialState().flags.Has(StateFlag::Slanted);
    const auto nextIs = [&](LeftContextFlag flag) { return context != nullptr && context->flags.Has(flag); };
    // Equality means slanted letters and no other kind, so a mixed reading costs nothing. Turning
    // slanted costs 3 and turning upright 1, and without a context the text before decides alone.
    if (reading.Summary().slantKinds == SlantKind::Slanted)
        return !followsSlanted && !nextIs(LeftContextFlag::NeighbourItalic) ? 3 : 0;
    if (reading.Summary().slantKinds == SlantKind::Upright)
        return followsSlanted && !nextIs(LeftContextFlag::NeighbourUpright) ? 1 : 0;
    return 0;
}

int CompareSlantFit(CReading a, CReading b, const CLeftContext* context) {
    // Clamped to one point, the shape score can break a tie but cannot outweigh the cost of 3 for
    // an unsupported slant.
    const int shapeFit = std::clamp(a.Summary().secondScore - b.Summary().secondScore, -1, 1);
    if (!(a.IsNormal() || a.IsItalic()) || !(b.IsNormal() || b.IsItalic()))
        return shapeFit;
    if (a.Summary().slantKinds == b.Summary().slantKinds)
        return 0;
    return shapeFit - SlantChangeCost(a, context) + SlantChangeCost(b, context);
}

/// A letter or two are no reason to believe that matrix print has ended.
int CompareShortFragments(CReading a, CReading b) {
    if (a.Summary().letterCount >= 3 || b.Summary().letterCount >= 3)
        return 0;
    const auto leavesMatrixPrint = [](CReading reading) {
        return reading.InitialState().position.lineType.Has(LineType::DraftPrinter) &&
               !reading.LiveState().position.lineType.Has(LineType::DraftPrinter);
    };
    return 2 * (leavesMatrixPrint(b) - leavesMatrixPrint(a));
}

int QualityBonus(CReading reading, int meanLength) {
    static constexpr int SureWordBonus[] = {0, 0, 5, 10, 15, 30};
    static constexpr int ConfirmedWordBonus[] = {0, 0, 0, 5, 7, 10};
    const CReadingSummary& summary = reading.Summary();
    const int shortfall = reading.InitialState().ExpectedQuality() - summary.quality;
    if (summary.quality < 40 || shortfall >= (summary.secondScore >= 50 ? 15 : 10))
        return 0;
    // Both readings share the mean length, so splitting the image into more letters earns no
    // larger bonus by itself. The cap keeps the index inside the six entries: lengths 4 and 5
    // average to 4, which gives a sure word 15.
    const int length = std::min(meanLength, 5);
    if (summary.wordClass >= 2)
        return SureWordBonus[length];
    return summary.wordClass >= 1 && reading.Has(ContextFlag::AllConfirmed) ? ConfirmedWordBonus[length] : 0;
}

bool ContradictsVotes(CReading reading) {
    const CSlantVotes& votes = reading.Summary().slantVotes;
    return (reading.IsNormal() && votes.upright < votes.italic) || (reading.IsItalic() && votes.italic < votes.upright);
}

int CompareQualityBonus(CReading a, CReading b) {
    const int meanLength = (a.Summary().letterCount + b.Summary().letterCount) / 2;
    const int lead = QualityBonus(a, meanLength) - QualityBonus(b, meanLength);
    // With a lead of 0 the names fall to `b` and `a`, which is harmless because both results are
    // then 0.
    CReading favoured = lead > 0 ? a : b;
    CReading other = lead > 0 ? b : a;
    return ContradictsVotes(favoured) && !ContradictsVotes(other) ? 0 : lead;
}

int SlantVoteScore(CReading reading) {
    // Far beyond the bonuses, yet if both readings are ruled out the scores cancel and the other
    // terms decide.
    constexpr int RuledOut = -10000;
    const CReadingSummary& summary = reading.Summary();
    const SlantVote vote = ClassifySlantVotes(summary.slantVotes);
    if ((summary.slantKinds == SlantKind::Upright && vote == SlantVote::Italic) ||
        (summary.slantKinds == SlantKind::Slanted && vote == SlantVote::Upright))
        return RuledOut;

    // Roughly the percentage of letters voting against the majority; the added 1 avoids division
    // by zero. Two dissenters among eight letters give 2000 / 81 = 24, which costs an undecided
    // reading 4.
    const int dissent =
        1000 * std::min(summary.slantVotes.upright, summary.slantVotes.italic) / (10 * summary.letterCount + 1);
    if (vote == SlantVote::Undecided)
        return -dissent / 5;
    const bool isSlanted = reading.GetPenalty() != 0;
    return isSlanted == (vote == SlantVote::Italic) ? -2 * dissent / 5 : 0;
}

int CompareSlantVotes(CReading a, CReading b) {
    return SlantVoteScore(a) - SlantVoteScore(b);
}

int CompareStretch(CReading a, CReading b) {
    if (a.Summary().wordClass != 0 || b.Summary().wordClass != 0)
        return 0;
    constexpr CHypothesisKinds Stretched{HypothesisKind::Condensed, HypothesisKind::Expanded};
    return Stretched.Has(a.Kind()) ? -3 : Stretched.Has(b.Kind()) ? 3 : 0;
}

int CompareStructuralCounts(CReading a, CReading b) {
    // Zero unless the setting is switched on, and the counts are compared only between readings at
    // the same slant.
    if (!UseStructHypothesesCompare2 || a.GetPenalty() != b.GetPenalty())
        return 0;
    const auto approvalBalance = [](CReading reading) {
        const CPathStepCounts& counts = reading.Summary().wordCounters;
        return counts.back() - counts[0] - counts[1];
    };
    return 11 * (approvalBalance(a) - approvalBalance(b));
}

}  // namespace

int CompareHypotheses(CReading a, CReading b, const CLeftContext* context) {
    for (const auto decisiveRule : {PreferWithoutFlaw, PreferWithoutSecondFlaw})
        if (const int verdict = decisiveRule(a, b))
            return verdict;
    return CompareWordScores(a, b) + ComparePlusMarked(a, b) + CompareSlantFit(a, b, context) +
           CompareShortFragments(a, b) + CompareQualityBonus(a, b) + CompareSlantVotes(a, b) + CompareStretch(a, b) +
           CompareStructuralCounts(a, b);
}

}  // namespace Draveth
