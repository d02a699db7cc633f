#include "fragment/hypotheses/normal/NormalHypothesis.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "fragment/RasterLineFragment.h"
#include "fragment/hypotheses/LeftContextChecks.h"
#include "fragment/hypotheses/normal/SpaceEstimates.h"
#include "fragment/hypotheses/normal/WordPath.h"
#include "fragment/hypotheses/normal/WordSplitter.h"

#include <algorithm>
#include <vector>

namespace Draveth {
namespace {

/// A reading whose parts' chosen paths hold this many pieces takes in no further part.
constexpr int MaxGatheredPieces = 100;

bool IsSureCarry(const CFragmentEnding& ending) {
    return ending.mayBeHyphen && ending.strongHyphen && !ending.dash;
}

bool MixesTaughtStyles(const CContextFragment* word) {
    std::vector<const CRecVariant*> readings;
    for (const CContextLetter& letter : word->Best().Letters())
        readings.push_back(&letter.Reading());
    return MixesItalicReadings(readings);
}

}  // namespace

// Reading taken: every letter takes part, the first one setting the reference. A reading without the user patterns'
// block or the taught mark has no italic style of its own, so it lacks the italic mark and counts as upright; leaving
// such letters out would let one italic letter among plain ones pass as a word of one style.
bool MixesItalicReadings(std::span<const CRecVariant* const> readings) {
    const auto isItalic = [](const CRecVariant* reading) {
        return reading->flags.HasAny({RVF_Cache, RVF_Taught}) && (reading->style & RVS_Italic) != 0;
    };
    return !readings.empty() && std::ranges::any_of(readings.subspan(1), [&](const CRecVariant* reading) {
        return isItalic(reading) != isItalic(readings.front());
    });
}

CNormalHypothesis::CNormalHypothesis(FragmentFlags mode, const CRecognitionState& state, CParts parts,
                                     const CNormalHypothesis* previous)
    : CFragmentHypothesis(HypothesisKind::Normal, state, parts), mode(mode), previous(previous) {
    processorPass = pass;
    summary.slantKinds = LineSlant() != 0 ? SlantKind::Slanted : SlantKind::Upright;
}

void CNormalHypothesis::CountAccepted(bool retried, CHypothesisKinds tried) {
    CFragmentHypothesis::CountAccepted(retried, tried);
    const bool isSlanted = LineSlant() != 0;
    const bool confirmsRun = summary.HasGoodShare(40) && isSlanted == liveState.flags.Has(StateFlag::Slanted);
    if (confirmsRun) {
        liveState.slantRunLetters += summary.letterCount;
    } else {
        liveState.slantRunLetters = 0;
        liveState.slantRunSecondCount = 0;
    }
    liveState.flags.Set(StateFlag::Slanted, isSlanted);
    if (isSlanted)
        liveState.slant = LineSlant();
}

bool CNormalHypothesis::HasResult() const {
    return std::ranges::any_of(words, MixesTaughtStyles);
}

void CNormalHypothesis::DropGraphs() {
    words.clear();
    DeleteVertices();
    cuts.clear();
    fragments.clear();
    recognizedParts = 0;
}

void CNormalHypothesis::RecognizeParts() {
    bool goesOn = true;
    while (goesOn && recognizedParts < PartCount())
        goesOn = RecognizePart(recognizedParts++);

    // Reading taken: what is counted here are the positions, whose last is the end cut, so a single letter gives two
    // and is read as a word; a part without a letter gives none.
    if (cuts.size() >= 2)
        DivideIntoWords();
    else
        liveState.flags.Set({StateFlag::AtWordStart, StateFlag::NoCarryAtEnd});
}

/// True when a word may run on into the next part.
bool CNormalHypothesis::RecognizePart(int index) {
    const CQueuedInterval& part = Part(index);
    const CLineFragment* earlier =
        previous && index < previous->fragments.size() ? previous->fragments[index].get() : nullptr;
    CLineFragment& fragment = *fragments.emplace_back(CreateFragment(liveState, part, mode, earlier));
    fragment.Recognize();
    liveState.position = fragment.Position();

    const CFragmentEnding ending = fragment.CheckPieces();
    const bool hasDictionary = CContextAnalizer::Current().HasDictionaryProcessor(pass);
    if (hasDictionary && index == PartCount() - 1 && part.endsLine && !part.flowEnd)
        liveState.flags.Set(StateFlag::NoCarryAtEnd, !ending.strongHyphen || ending.dash);

    const bool hasPath = !fragment.BestPath().empty();
    if (hasPath) {
        GatherCuts(fragment);
        // The bound counts the pieces of the chosen paths, not the positions, which are more (the cuts the paths
        // pass by count there too).
        gatheredPieces += static_cast<int>(fragment.BestPath().size());
    }
    // The limits are re-estimated once the pieces are gathered, and for a fragment without a path as well.
    ReestimateSpaceLimits(fragment);
    return hasPath && gatheredPieces < MaxGatheredPieces && hasDictionary && ending.mayBeHyphen;
}

// The word graph's positions are every cut that the fragment's pruned graph keeps, not the best path's cuts alone: a
// word's variants are searched over every piece kept between its two ends, and a piece can only be reached from a
// position. Where the best path reads "m" and the graph keeps "r" and "n" beside it, the cut between "r" and "n" lies
// on no path; without a position there the word can no longer be read with "rn". Taking the path's cuts alone read
// the books at 0.55% of letters and 1.73% of words wrong against 0.48% and 1.57% (all 184 pages: 0.72% and 2.14%
// against 0.66% and 2.01%), and the Gothic and typewritten lines worse too.
// Reading taken for the fragment's own post-processing: the previous fragment is led over to this one, which has a
// path; a fragment without one gives no positions and is passed over.
void CNormalHypothesis::GatherCuts(CLineFragment& fragment) {
    fragment.NumberVertices(cuts.size());
    if (!cuts.empty())
        cuts.back()->Fragment().JoinToNextFragment(fragment);
    for (CImageSplitter& cut : fragment.Splitters())
        cuts.push_back(&cut);
}

void CNormalHypothesis::DivideIntoWords() {
    spaceThreshold = FindSpaceThreshold({cuts.begin(), cuts.end()});
    Start(std::make_unique<CWordSplitter>(0));
    CVX_ASSERT(First() != nullptr && recognizedParts > 0);

    const bool endsInCarry = !liveState.flags.Has(StateFlag::NoCarryAtEnd);
    liveState.flags.Set({StateFlag::AtWordStart, StateFlag::NoCarryAtEnd});
    passHasDictionary = SettleWordPath(*this) && CContextAnalizer::Current().HasDictionaryProcessor(pass);
    // The chosen path's checks: its end vertex is the graph's last, every other vertex keeps the one arc that reaches
    // the next (asserted where the chosen word is taken), and that word was read.
    CVX_ASSERT(First() != nullptr && Last()->IsEnd());
    for (const CWordVertex& vertex : CVertexRange<CWordVertex>(First(), Last())) {
        words.push_back(&vertex.ChosenWord());
        CVX_ASSERT(words.back()->HasVariants());
    }
    // For the space correction, whose gaps inside a word assert that their cut is not where two chosen words meet.
    for (CImageSplitter* cut : cuts)
        cut->wordBoundary = 0;
    for (const CContextFragment* word : words) {
        cuts[word->startPosition]->wordBoundary = 1;
        cuts[word->endPosition]->wordBoundary = 1;
    }

    HarvestWords(endsInCarry);
    SummarizeWords();
}

void CNormalHypothesis::HarvestWords(bool endsInCarry) {
    const CContextFragment& lastWord = *words.back();
    // The last word ends where the graph was cut at a later part: no word was found that goes on into it.
    const bool isCutAtLaterPart = lastWord.End().wordFlags.Has(WordVertexFlag::StartsLaterPart);
    const CLineFragment& lastFragment = cuts[lastWord.endPosition - 1]->Fragment();
    // Where the graph was cut at a later part, the parts from that one on go back to the queue, and the parts read are
    // those before it; at the true end every part read stays read, one whose fragment gave no pieces too.
    const CLineFragment* laterPart = nullptr;
    if (isCutAtLaterPart) {
        laterPart = &cuts[lastWord.endPosition]->Fragment();
        const auto later = std::ranges::find(fragments, laterPart, [](const auto& owned) { return owned.get(); });
        CVX_ASSERT(later != fragments.end());
        recognizedParts = later == fragments.end() ? 0 : static_cast<int>(later - fragments.begin());
    }

    liveState.position = lastFragment.Position();
    for (const CContextFragment* word : words)
        UpdateStateFromWord(liveState, *word);

    // Whether the text so far ends in a carried word is told by the pieces of the later part where the graph was cut
    // there, and by those of the last part at the true end.
    const CLineFragment& told = laterPart ? *laterPart : *fragments.back();
    const bool isCarriedOver = (laterPart || endsInCarry) && IsSureCarry(told.CheckPieces()) &&
                               !lastWord.Best().model->IsOfModelClass(ModelClass::PunctString);
    liveState.flags.Set(StateFlag::AtWordStart, !isCarriedOver);
    liveState.recognizedParts += recognizedParts;
}

}  // namespace Draveth
