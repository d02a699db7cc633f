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

/// The reading's second flags word. The word summary tells fixed-pitch text from proportional by it; no step of reading
/// sets the bit, so the summary counts every reading proportional (the kind of the line is not read in its place).
enum class ReadingFlag : uint32_t { FixedPitch = 0x10 };

/// The plain reading of a fragment. Each part is divided into characters; over the cuts of all of them a graph of
/// candidate words is walked, and cut down to the one path that is the reading. Every other hypothesis ends in these.
class CNormalHypothesis final : public CFragmentHypothesis, public CWordGraph {
public:
    /// `previous` is null, or an earlier reading of the same parts whose pieces are taken over.
    CNormalHypothesis(FragmentFlags mode, const CRecognitionState& state, CParts parts,
                      const CNormalHypothesis* previous);

    void CountAccepted(bool retried, CHypothesisKinds tried) override;
    bool HasResult() const override;
    /// Marks a reading that was left open, its slant unsettled, to be judged again once more of the text is known.
    void Finish() override { isFinished = true; }

    bool IsFinished() const { return isFinished; }
    /// Whether the word summary found a weak word, or started from the doubt of a graph cut at a later part.
    bool IsWeak() const { return isWeak; }
    /// Whether the reading is worth repeating once the page's font is better known: its words were weak, or it was
    /// finished before its slant was settled. (Asked of the weak mark alone, the second stage lost the short readings
    /// whose slant was left open: 14 pages of the larger book set read otherwise, and the books' word errors rose
    /// from 1.56% to 1.57%.)
    bool IsWorthRereading() const { return isWeak || isFinished; }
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
    Cvx::CFlags<ReadingFlag> readingFlags;
    Cvx::CFastArray<std::unique_ptr<CLineFragment>, 3> fragments;
    Cvx::CFastArray<CContextFragment*, 4> words;
    /// How many candidate words have been read.
    int acceptedWords = 0;
    /// How many pieces the chosen paths of the parts read so far hold.
    int gatheredPieces = 0;
    /// Set by finishing.
    bool isFinished = false;
    /// The word summary's mark: a weak word, or the doubt it started from.
    bool isWeak = false;
    /// The pass has a dictionary processor, and the path, kept for its slant conflicts or found by the chain of clear
    /// spaces (not by the fallback), was cut at a later part. The word summary starts from it as its doubt.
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
