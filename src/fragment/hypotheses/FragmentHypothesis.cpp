/*
 * Sums word or reading summaries into one, and holds the shared frame of a reading of a fragment.
 * Recognize readies the live state and hands over to the subclass's RecognizeParts, which is
 * expected to fill the summary and the count of covered parts. CountAccepted then records the
 * outcome in the live state, while the initial state stays as it was given.
 */
#include "fragment/hypotheses/FragmentHypothesis.h"

#include "fragment/hypotheses/LeftContextChecks.h"

#include <algorithm>

namespace Draveth {
namespace {

// These hold for the whole only if they hold for each part, so they start set and can only be
// cleared; the other context flags accumulate.
constexpr Cvx::CFlags<ContextFlag> FlagsOfAllWords{ContextFlag::AllConfirmed, ContextFlag::AllNumbers};

const CLine& FirstLine(CParts parts) {
    CVX_ASSERT(!parts.empty());
    return *parts.front().line;
}

int MeanOr(int fallback, int sum, int count) {
    return count > 0 ? Cvx::RoundDiv(sum, count) : fallback;
}

}  // namespace

CSummaryBuilder::CSummaryBuilder() {
    total.minWordQuality = CRecognitionState::DefaultQuality;
    total.contextFlags = FlagsOfAllWords;
}

void CSummaryBuilder::Add(const CReadingSummary& part, int partQualitySum, int partSecondSum) {
    total.slantKinds |= part.slantKinds;
    total.contextFlags |= part.contextFlags.Without(FlagsOfAllWords);
    // A part with AllConfirmed alone clears AllNumbers here for good, since the line above never
    // sets either flag again.
    total.contextFlags.Clear(FlagsOfAllWords.Without(part.contextFlags));
    total.defectFlags |= part.defectFlags;

    total.minWordQuality = std::min(total.minWordQuality, part.minWordQuality);
    total.wordScore += part.wordScore;
    total.letterCount += part.letterCount;
    total.ratedLetters += part.ratedLetters;
    total.goodLetters += part.goodLetters;
    total.secondWeight += part.secondWeight;
    total.plusMarkedLetters += part.plusMarkedLetters;
    total.slantVotes += part.slantVotes;
    std::ranges::transform(total.wordCounters, part.wordCounters, total.wordCounters.begin(), std::plus());

    // Weighted by letters: six of class 2 and two of class 0 give 12 over 8. A part without
    // letters adds nothing, whatever its class.
    classSum += part.wordClass * part.letterCount;
    qualitySum += partQualitySum;
    secondSum += partSecondSum;
}

// With nothing added, the class is 2, the means are 0 and both all-words flags stay set.
CReadingSummary CSummaryBuilder::Build() const {
    CReadingSummary summary = total;
    summary.wordClass = MeanOr(2, classSum, total.letterCount);
    summary.quality = MeanOr(0, qualitySum, total.ratedLetters);
    summary.secondScore = MeanOr(0, secondSum, total.secondWeight);
    return summary;
}

CFragmentHypothesis::CFragmentHypothesis(HypothesisKind kind, const CRecognitionState& state, CParts parts)
    : parts(parts),
      initialState(state),
      liveState(state),
      pass(FirstLine(parts).DirectionIndex()),
      kind(kind),
      lineSlant(FirstLine(parts).GetSlant()),
      hasMarkedPart(std::ranges::any_of(parts, &CQueuedInterval::useStrictBase)) {}

void CFragmentHypothesis::Recognize(const CLeftContext* context) {
    comparisonContext = context;
    // Statistics carried over from an earlier fragment of the same line are kept.
    if (liveState.statisticsLine != FirstLine(parts).LineNumber())
        StartLineStatistics(liveState, FirstLine(parts));
    RecognizeParts();
}

void CFragmentHypothesis::CountAccepted(bool retried, CHypothesisKinds tried) {
    liveState.repeatedReadings += retried;
    // When super-thin was not among the tries, the flag and both counters keep their values.
    if (tried.Has(HypothesisKind::SuperThin)) {
        const bool isSuperThin = kind == HypothesisKind::SuperThin;
        liveState.flags.Set(StateFlag::SuperThin, isSuperThin);
        ++(isSuperThin ? liveState.superThinReadings : liveState.notSuperThinReadings);
    }
    if (tried.Has(HypothesisKind::Italic) && !liveState.position.lineType.Has(LineType::Italic))
        liveState.italicTries++;
}

}  // namespace Draveth
