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
    /// Finishing sets the reading's weak mark: the one bit of its status that the word summary sets for a weak word
    /// and that the complex reading reads as "finished", so the two are built as one mark.
    void Finish() override { isWeak = true; }

    /// Whether the reading is worth repeating once the page's font is better known: its words were weak, or it was
    /// finished before its slant was settled.
    bool IsWeak() const { return isWeak; }
    /// One for each recognised part.
    std::span<const std::unique_ptr<CLineFragment>> Fragments() const {
        return {fragments.data(), static_cast<size_t>(recognizedParts)};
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
    bool isWeak = false;
    /// A part ends in a hyphen, and yet no word was found that goes on in the next.
    bool hasUnjoinedHyphen = false;
    /// Where the reading was cut at a later part: whether the pass has a dictionary processor.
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
