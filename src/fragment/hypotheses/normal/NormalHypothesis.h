#pragma once

#include "context/analysis/WordGraph.h"
#include "fragment/LineFragment.h"
#include "fragment/hypotheses/FragmentHypothesis.h"

#include <span>

namespace Draveth {

struct CRecVariant;

/// Whether some of the readings are italic by the user patterns or the user's teaching and others are not; the first
/// sets which is which.
bool MixesItalicReadings(std::span<const CRecVariant* const> readings);

/// The plain reading of a fragment. Each part is divided into characters; over the cuts of all of them a graph of
/// candidate words is walked, and cut down to the one path that is the reading. Every other hypothesis ends in these.
class CNormalHypothesis final : public CFragmentHypothesis, public CWordGraph {
public:
    /// `previous` is null, or an earlier reading of the same parts whose pieces are taken over.
    CNormalHypothesis(FragmentFlags mode, const CRecognitionState& state, CParts parts,
                      const CNormalHypothesis* previous);

    void CountAccepted(bool retried, CHypothesisKinds tried) override;
    bool HasResult() const override;
    /// Finishing sets the reading's weak mark, the first bit of its status byte (see below).
    void Finish() override { isWeak = true; }

    /// Whether the reading is worth repeating once the page's font is better known: its words were weak, or it was
    /// finished before its slant was settled.
    bool IsWeak() const { return isWeak; }
    /// One for each recognised part.
    std::span<const std::unique_ptr<CLineFragment>> Fragments() const {
        return {fragments.data(), static_cast<size_t>(recognizedParts)};
    }
    /// The fragment of the last part that was read, whether or not the reading covers it.
    const CLineFragment& LastFragmentMade() const {
        CVX_ASSERT(!fragments.empty());
        return *fragments.back();
    }
    /// In the order of the line image. There are none when the parts hold no character.
    std::span<CContextFragment* const> Words() const { return {words.begin(), words.end()}; }
    /// Keeps only what a comparison needs: the summary and the states.
    void DropGraphs();

private:
    friend class CWordSplitter;

    const FragmentFlags mode;
    const CNormalHypothesis* const previous;
    Cvx::CFastArray<std::unique_ptr<CLineFragment>, 3> fragments;
    Cvx::CFastArray<CContextFragment*, 4> words;
    /// How many candidate words have been read.
    int acceptedWords = 0;
    /// How many pieces the chosen paths of the parts read so far hold.
    int gatheredPieces = 0;
    // The reading's status byte. It is described three times: by the hypotheses' base (its first bit set by context
    // evaluation), by this reading (its first bit finished; its second, set where the graph is cut at a later part,
    // whether the pass has a dictionary processor; its third, a fragment read for training or with the careful
    // cuts), and by the word summary (its first bit the weak-word mark, its second the doubt the summary starts
    // from). The summary's doubt at the start is this reading's second bit, set before the summary runs, so the three
    // describe one byte, and its first bit, which finishing sets and the summary sets for a weak word, is one mark:
    // the mark the complex reading reads as finished and the second stage asks for. (Built as two marks, the second
    // stage lost the short readings whose slant was left open: 14 pages of the larger book set read otherwise, and the
    // books' word errors rose from 1.56% to 1.57%.) The third bit is asked of the fragments where it is read.
    bool isWeak = false;
    bool passHasDictionary = false;

    void RecognizeParts() override;
    bool RecognizePart(int index);
    void GatherCuts(CLineFragment& fragment);
    void DivideIntoWords();
    void HarvestWords(bool endsInCarry);

    void SummarizeWords();
    bool CheckSuperThin() const;
};

}  // namespace Draveth
